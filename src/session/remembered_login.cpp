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
    const std::optional<QString> remembered = this->user();
    if (password.isEmpty() && remembered == user) {
        write_login(stores_, "true", user);
        return;
    }
    // Nothing is remembered while another name's password is on its way to the keyring: the app may end before the
    // keyring has written it, or once it has but before it has heard so, and either way the name would meet the
    // password of another one.
    if (remembered != user)
        write_login(stores_, "false", cleared);
    write_password(password, "true", user);
}

void RememberedLogin::clear()
{
    write_login(stores_, "false", cleared);
    write_password(cleared, "false", cleared);
}

// The file is told the login once the keyring has written its password. As the keyring's writes end in order, the last
// login is the one that stays.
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
