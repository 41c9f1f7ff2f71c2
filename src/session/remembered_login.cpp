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
    if (password.isEmpty() && this->user() == user) {
        write_login(stores_, "true", user);
        return;
    }
    write_password(password, "true", user);
}

void RememberedLogin::clear()
{
    write_login(stores_, "false", cleared);
    write_password(cleared, "false", cleared);
}

// The name that the file keeps changes only once the keyring has written its password, so that a name never meets the
// password of another one, however early the app ends. As the keyring's writes end in order, the last login is
// the one that stays.
void RememberedLogin::write_password(const QString& password, const QString& remember, const QString& user)
{
    stores_.remove(store, plain_password_key);
    stores_.flush(store);
    protected_store_.write_password(password,
                                    [&stores = stores_, remember, user] { write_login(stores, remember, user); });
}

void RememberedLogin::write_login(LocalStores& stores, const QString& remember, const QString& user)
{
    stores.write(store, remember_key, remember);
    stores.write(store, user_key, user);
    stores.flush(store);
}

} // namespace orvanto
