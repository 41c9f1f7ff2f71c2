/*
 * Holds the players in memory and checks who they are. A login under a new name makes the account,
 * its token and its session in one go, while a known name is checked against its salted PBKDF2
 * hash. Sessions point straight into the account map, which works because a std::map leaves its
 * entries in place when others are added.
 */
#include "practice_server/accounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace orvanto::practice {

namespace {

constexpr int first_user_id = 1001;
constexpr int salt_bytes = 16;
constexpr int hash_bytes = 64;
constexpr int token_bytes = 32;

unsigned char* bytes_of(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

// From the system's source: a seed repeats the results, never a secret.
QByteArray random_bytes(int count)
{
    QByteArray bytes(count, 0);
    if (RAND_bytes(bytes_of(bytes), count) != 1)
        throw std::runtime_error("The system's random source failed");
    return bytes;
}

} // namespace

// The hash reads the cost and the salt, so hash_ must stay declared after both: members are built
// in the order of the class.
Password::Password(const QByteArray& text, HashCost cost)
    : cost_(cost)
    , salt_(random_bytes(salt_bytes))
    , hash_(hash_of(text))
{
}

bool Password::is(const QByteArray& text) const
{
    // Looks at all 64 bytes wherever the first difference is, so the time taken does not tell how
    // much matched.
    return CRYPTO_memcmp(hash_of(text).constData(), hash_.constData(), hash_bytes) == 0;
}

QByteArray Password::hash_of(const QByteArray& text) const
{
    QByteArray salt = salt_;
    QByteArray hash(hash_bytes, 0);
    if (PKCS5_PBKDF2_HMAC(text.constData(), static_cast<int>(text.size()), bytes_of(salt), salt_bytes, cost_.iterations,
                          EVP_sha512(), hash_bytes, bytes_of(hash)) != 1)
        throw std::runtime_error("A password could not be hashed");
    return hash;
}

Accounts::Accounts(HashCost cost)
    : cost_(cost)
{
}

Account* Accounts::log_in(const QString& name, const QByteArray& password)
{
    if (const auto found = accounts_.find(name); found != accounts_.end())
        return found->second.password.is(password) ? &found->second : nullptr;

    // No account is removed, so the count gives the next id: 1001, then 1002.
    const int id = first_user_id + static_cast<int>(accounts_.size());
    Account& account = accounts_.emplace(name, Account{.id = id, .password = Password(password, cost_)}).first->second;
    account.token = random_bytes(token_bytes).toHex();
    sessions_.insert(account.token, &account);
    return &account;
}

void Accounts::set_password(Account& account, const QByteArray& password) const
{
    // Draws a new salt too. The token and its session stay as they were.
    account.password = Password(password, cost_);
}

} // namespace orvanto::practice
