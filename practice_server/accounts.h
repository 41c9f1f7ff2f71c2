// The players: who they are, how they prove it, and their points.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace orvanto::practice {

// Every amount is a multiple of 0.25, so sums of points are exact.
using Points = double;

constexpr Points opening_points = 10000;

// What it costs to check one guess at a password.
struct HashCost {
    int iterations = 210'000;
};

// A password, held as a salted hash.
class Password {
public:
    Password(const QByteArray& text, HashCost cost);

    bool is(const QByteArray& text) const;

private:
    QByteArray hash_of(const QByteArray& text) const;

    HashCost cost_;
    QByteArray salt_;
    QByteArray hash_;
};

struct Account {
    int id;
    Password password;
    QByteArray token;
    Points balance = opening_points;
    // Tallied apart from the balance, so that the two can be checked against each other.
    Points staked = 0;
    Points won = 0;
    // The one spin that the player may bet on.
    std::optional<std::int64_t> play_id;
};

// Accounts are never closed and never move.
class Accounts {
public:
    explicit Accounts(HashCost cost);

    // Opens the account if the name is new. Null for a wrong password. An account keeps its token, or a login that was
    // held up on its way would end the session of a later one.
    Account* log_in(const QString& name, const QByteArray& password);
    // Null for a token of no session.
    Account* with_token(const QByteArray& token) { return sessions_.value(token); }
    const Account& named(const QString& name) const { return accounts_.at(name); }

    void set_password(Account& account, const QByteArray& password) const;

private:
    HashCost cost_;
    std::map<QString, Account> accounts_;
    QHash<QByteArray, Account*> sessions_;
};

} // namespace orvanto::practice
