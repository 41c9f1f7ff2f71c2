// The login that the player has asked the app to remember. The password goes to the protected store alone.
#pragma once

#include "platform/stores.h"

namespace orvanto {

class RememberedLogin {
public:
    RememberedLogin(LocalStores& stores, ProtectedStore& protected_store);

    // None unless a login is remembered.
    std::optional<QString> user() const;
    // `handler` runs later, and possibly much later.
    void read_password(std::function<void(const QString&)> handler) const;

    // The remembered password always belongs to the remembered name. So an empty password under that name leaves the
    // remembered one as it is, wherever it is kept: the keyring may not have answered yet, or a failed login has
    // emptied the input. Under another name the password goes with the name, empty or not, and until the keyring has
    // written it no name is remembered.
    void save(const QString& user, const QString& password);
    void clear();

private:
    void write_password(const QString& password, const QString& remember, const QString& user);
    static void write_login(LocalStores& stores, const QString& remember, const QString& user);

    LocalStores& stores_;
    ProtectedStore& protected_store_;
};

} // namespace orvanto
