// The practice server's rules: a stand-in for the game server that knows nothing of sockets.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace orvanto::practice {

// The time since the server started. Round 1 of every timed game begins at 0.
using Clock = std::function<std::chrono::milliseconds()>;

struct Draw {
    int result = 0;
    int multiplier = 1; // the bonus or the joker, 1 to 10
};

// Draws one round of a game whose results are 0 to `result_count` - 1.
using Chance = std::function<Draw(int result_count)>;

Chance seeded_chance(std::uint64_t seed);

// One player's points. At all times: balance + untaken = opening - staked + won.
struct Books {
    double opening = 0;
    double staked = 0;
    double won = 0;
    double untaken = 0;
    double balance = 0;
};

class Server {
public:
    Server(Clock clock, Chance chance);
    ~Server();

    // Answers one POST with a JSON object. `target` is the path with its query, `form` the body, both still encoded.
    QByteArray answer(const QByteArray& target, const QByteArray& form);

    // The account must exist.
    Books books(const QString& user);

private:
    class Calls;
    std::unique_ptr<Calls> calls_;
};

} // namespace orvanto::practice
