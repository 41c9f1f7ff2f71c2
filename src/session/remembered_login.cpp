#include "session/remembered_login.h"

namespace orvanto {

namespace {

constexpr auto store = "orvanto_remember";
constexpr auto remember_key = "remember";
constexpr auto user_key = "username";
// A password found under this key is still read, but none is ever put there.
constexpr auto plain_password_key = "password";
constexpr auto cleared = " ";

} // namespace

RememberedLogin::RememberedLogin(LocalStores& stores, ProtectedStore& protected_store)
    : stores_(stores)
    , protected_store_(protected_store)
{
}

std::optional<QString> RememberedLogin::user() const
{
    if (stores_.read(store, remember_key) != "true")
        return std::nullopt;
    return stores_.read(store, user_key).value_or("");
}

void RememberedLogin::read_password(std::function<void(const QString&)> handler) const
{
    protected_store_.read_password(
        [handler = std::move(handler), plain = stores_.read(store, plain_password_key).value_or("")](
            const std::optional<QString>& password) { handler(password.value_or(plain)); });
}

void RememberedLogin::save(const QString& user, const QString& password)
{
    const bool keeps_password = password.isEmpty() && this->user() == user;
    write("true", user, keeps_password ? std::nullopt : std::optional(password));
    stores_.flush(store);
}

void RememberedLogin::clear()
{
    write("false", cleared, cleared);
}

void RememberedLogin::write(const QString& remember, const QString& user, const std::optional<QString>& password)
{
    stores_.write(store, remember_key, remember);
    stores_.write(store, user_key, user);
    if (!password)
        return;
    stores_.remove(store, plain_password_key);
    protected_store_.write_password(*password);
}

} // namespace orvanto
