// The practice server's rules: a stand-in for the game server that knows nothing of sockets.
#pragma once

#include "practice_server/accounts.h"
#include "practice_server/chance.h"
#include "practice_server/timed_rounds.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

namespace orvanto::practice {

// The time since the server started. Round 1 of every timed game begins at 0.
using Clock = std::function<std::chrono::milliseconds()>;

// One player's points. At all times: balance + untaken = opening - staked + won.
struct Books {
    Points opening = 0;
    Points staked = 0;
    Points won = 0;
    Points untaken = 0;
    Points balance = 0;
};

// Answers one call at a time.
class Server {
public:
    // `chance` is asked at once for the rounds before round 1. After that it is asked at most once for each round of
    // each game, when the result is first needed, and never before the round's draw.
    Server(Clock clock, Chance chance, HashCost hash_cost = {});
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Answers one POST with a JSON object. `target` is the path with its query, `form` the body, both still encoded.
    QByteArray answer(const QByteArray& target, const QByteArray& form);

    // The account must exist.
    Books books(const QString& user);

private:
    void catch_up();
    QJsonObject route(const QByteArray& path, Account* account, const Form& form);
    TimedRounds* rounds_of(const QByteArray& game_id);

    QJsonObject log_in(const Form& form);
    QJsonObject change_password(Account& account, const Form& form);
    QJsonObject init_spin(Account& account);
    QJsonObject spin(Account& account, const Form& form);

    Clock clock_;
    Chance chance_;
    Accounts accounts_;
    std::vector<TimedRounds> games_;
    std::int64_t last_play_id_ = 0;
};

} // namespace orvanto::practice
