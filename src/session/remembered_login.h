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

    // Without a password, the remembered one stays as it is, wherever it is kept.
    void save(const QString& user, const std::optional<QString>& password);
    void clear();

private:
    void write(const QString& remember, const QString& user, const std::optional<QString>& password);

    LocalStores& stores_;
    ProtectedStore& protected_store_;
};

} // namespace orvanto
