// The seven games as data: their rounds, their bets, and the keys of their replies.
#pragma once

#include "practice_server/bet.h"
#include "practice_server/refusal.h"

#include <QJsonValue>

#include <chrono>

namespace orvanto::practice {

// All that a reply can tell a player about a timed game. Each game picks from it, under keys of its own.
struct Report {
    QJsonValue balance;
    QJsonValue untaken;

    // Of the running round.
    QJsonValue round;
    QJsonValue elapsed_seconds;
    QJsonValue total_stake;
    QJsonValue early_result; // -1 before the draw

    // Of the round that the reply is about, which is also the newest of the histories.
    QJsonValue result;
    QJsonValue multiplier;
    QJsonValue win;
    QJsonValue angle_before_spin;
    QJsonValue angle_after_spin;
    QJsonValue history;
    QJsonValue last_digit_history;
    QJsonValue last_two_digits_history;
};

struct ReplyKey {
    QString name;
    QJsonValue Report::*value;
};

using ReplyKeys = std::vector<ReplyKey>;

// A key under which a start reply hands back stakes: one as a number, or several as a list.
struct StakeKey {
    QString name;
    std::size_t spot_count = 1;
};

enum class Payment {
    at_the_draw,
    by_take, // a win waits from its round's end until the player takes it
};

struct BetVerdicts {
    Verdict no_session;
    Verdict bad_bet;
};

// Every round of a timed game is drawn this long before its end, and its result is given out from then on.
constexpr std::chrono::seconds draw_before_end{5};

struct TimedGame {
    QByteArray id;
    std::chrono::seconds round_length;
    int history_length;
    Payment payment;
    bool has_multiplier = true;
    BetRules bet;
    BetVerdicts verdicts;
    std::vector<StakeKey> stake_keys; // in wire order
    ReplyKeys start_reply;
    ReplyKeys win_reply;
    ReplyKeys take_reply;
};

const std::vector<TimedGame>& timed_games();

// The roulette spin has no rounds: each bet is drawn and paid at once.
constexpr char spin_id[] = "65";
const BetRules& spin_bet();

} // namespace orvanto::practice
