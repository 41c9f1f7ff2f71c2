#include "session/remembered_login.h"

#include <algorithm>

namespace orvanto {

namespace {

constexpr auto store = "orvanto_remember";
constexpr auto remember_key = "remember";
constexpr auto user_key = "username";
// A password found under this key is still read, but none is ever put there.
constexpr auto plain_password_key = "password";
constexpr auto cleared = " ";

// The protected store's item: a name and its password.
constexpr auto login_item = "login";
// An earlier item, which holds a password without saying whose it is. It could be another name's than the remembered
// one, as that name was only ever joined to it by the order in which the two stores' writes ended; so it is never
// read, and its removal is asked with each item written.
constexpr auto nameless_password_item = "password";
constexpr QChar length_end = ':';

struct KeptLogin {
    QString user;
    QString password;
};

// The name's length in UTF-16 code units, a colon, the name and the password: "4:ashasecret". The length says where
// the name ends whatever characters it holds, and the item begins with a digit, which no decoding drops, as some drop
// a leading U+FEFF.
QString item_of(const KeptLogin& login)
{
    return QString::number(login.user.size()) + length_end + login.user + login.password;
}

// The item is only ever written by the app, so anything else in its place names no one.
std::optional<KeptLogin> read_item(const QString& item)
{
    const qsizetype end = item.indexOf(length_end);
    const QStringView length_text = QStringView(item).first(std::max<qsizetype>(end, 0));
    if (length_text.isEmpty() || !std::ranges::all_of(length_text, [](QChar c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool is_read = false;
    const qsizetype length = length_text.toLongLong(&is_read);
    const QStringView rest = QStringView(item).sliced(end + 1);
    if (!is_read || length > rest.size())
        return std::nullopt;
    return KeptLogin{rest.first(length).toString(), rest.sliced(length).toString()};
}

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

// A plain password was written in one store with the name, and whatever writes an item takes it away, so it goes with
// the remembered name too.
void RememberedLogin::read_password(std::function<void(const QString&)> handler) const
{
    protected_store_.read(
        login_item, [handler = std::move(handler), user = user(),
                     plain = stores_.read(store, plain_password_key).value_or("")](const std::optional<QString>& item) {
            const std::optional<KeptLogin> kept = item ? read_item(*item) : std::nullopt;
            handler(kept && kept->user == user ? kept->password : plain);
        });
}

void RememberedLogin::save(const QString& user, const QString& password)
{
    const bool keeps_password = password.isEmpty() && this->user() == user;
    write("true", user, keeps_password ? std::nullopt : std::optional(password));
    stores_.flush(store);
}

// Not flushed: the file gets the cleared login when it is next written, at the latest when the app ends.
void RememberedLogin::clear()
{
    write("false", cleared, cleared);
}

// The name is written each time, whatever becomes of the password's item: the item says whose password it holds.
void RememberedLogin::write(const QString& remember, const QString& user, const std::optional<QString>& password)
{
    stores_.write(store, remember_key, remember);
    stores_.write(store, user_key, user);
    if (!password)
        return;
    stores_.remove(store, plain_password_key);
    protected_store_.write(login_item, item_of({user, *password}));
    protected_store_.remove(nameless_password_item);
}

} // namespace orvanto
