// What the tables send to the game server, and its replies as records. The readers throw UnreadableReply.
#pragma once

#include "app/session.h"
#include "roulette_tables/play.h"
#include "roulette_tables/stakes.h"
#include "server/game_server.h"

namespace orvanto::roulette {

// The timed tables.

constexpr auto elapsed_key = "time";
constexpr auto history_key = "history";

// The round that is running, as both the lobby's start reply and the table's own give it.
struct RoundStart {
    QString game_play;
    History history;
    int seconds_left = 0;
};

struct StartReply {
    bool refused = false;
    Points credit = 0;
    // None where the reply says nothing that can be used.
    std::optional<RoundStart> round;
};

struct WinReply {
    enum class Verdict { drawn, wait, refused };

    Verdict verdict = Verdict::refused;
    Points credit = 0;
    Outcome outcome;
    History history;
};

RoundStart read_round_start(const Reply& reply, int seconds_left);
// The result that the lobby's start reply already knows, if any.
std::optional<Outcome> read_early_outcome(const Reply& reply);

Call start_request(const Session& session, const QString& game_id);
StartReply read_start_reply(const Reply& reply, int round_seconds);

Call round_bet_request(const Session& session, const QString& game_id, const Stakes& stakes, const QString& game_play);
// Whether the bet is accepted.
bool read_round_bet_reply(const Reply& reply);

Call win_request(const Session& session, const QString& game_id);
WinReply read_win_reply(const Reply& reply);

// The roulette spin. Its readers give none for a reply that does not accept.

struct InitReply {
    Points credit = 0;
    std::optional<double> user_id;
    double play_id = 0;
};

Call init_request(const QString& game_id);
std::optional<InitReply> read_init_reply(const Reply& reply);

Call spin_bet_request(const Session& session, const QString& game_id, const Stakes& stakes, double uniqid);
std::optional<Outcome> read_spin_bet_reply(const Reply& reply);

} // namespace orvanto::roulette
