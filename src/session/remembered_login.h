// The login that the player has asked the app to remember. The password goes to the protected store alone, in one item
// with the name that it belongs to, so that it is only ever given back for that name.
#pragma once

#include "platform/stores.h"

namespace orvanto {

class RememberedLogin {
public:
    RememberedLogin(LocalStores& stores, ProtectedStore& protected_store);

    // None unless a login is remembered.
    std::optional<QString> user() const;
    // The remembered name's password, or the empty one where none is kept for that name. `handler` runs later, and
    // possibly much later.
    void read_password(std::function<void(const QString&)> handler) const;

    // An empty password under the remembered name leaves that name's password as it is, wherever it is kept: the
    // keyring may not have answered yet, or a failed login has emptied the input. Under another name the password goes
    // with the name, empty or not.
    void save(const QString& user, const QString& password);
    void clear();

private:
    void write(const QString& remember, const QString& user, const std::optional<QString>& password);

    LocalStores& stores_;
    ProtectedStore& protected_store_;
};

} // namespace orvanto
