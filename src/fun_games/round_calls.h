// The fun games' calls to the server, and their replies read into records.
#pragma once

#include "fun_games/round_profile.h"
#include "server/game_server.h"

namespace orvanto::fun {

// One list for each of the profile's history keys.
using Histories = std::vector<History>;

// The round that the player joins.
struct RoundStart {
    int seconds_left = 0;
    double game_play = 0;
    bool names_round = false; // else the round is 0
    Points total_bet = 0;
    Points won_amount = 0;
    std::vector<Points> stakes;
    std::optional<int> last_result;
    std::optional<double> multiplier;
    double wheel_angle = 0;
    Histories histories;
};

// A drawn round, or in a take reply the last one drawn.
struct RoundResult {
    int number = 0;
    Points win_amount = 0;
    std::optional<double> multiplier;
    std::optional<double> wheel_angle;
    std::optional<double> server_seconds;
    Histories histories;
};

enum class BetVerdict { accepted, failed, round_expired, session_expired, refused };

struct WinReply {
    enum class Verdict { drawn, wait, ignored, fatal };

    Verdict verdict;
    RoundResult result;
};

struct TakeReply {
    enum class Verdict { taken, ignored, fatal };

    Verdict verdict;
    Points balance = 0;
    std::optional<double> game_play;
    RoundResult last_result;
};

// `stakes` are the game's own fields.
Call bet_call(const RoundProfile& profile, const Session& session, const Form& stakes, Points total, double game_play);
Call win_call(const RoundProfile& profile, const Session& session);
Call take_call(const RoundProfile& profile, const Session& session);
Call time_call(const RoundProfile& profile);

// All of these may throw UnreadableReply.
RoundStart read_start(const RoundProfile& profile, const Reply& reply, int seconds_left);
BetVerdict read_bet(const RoundProfile& profile, const Reply& reply);
WinReply read_win(const RoundProfile& profile, const Reply& reply);
TakeReply read_take(const RoundProfile& profile, const Reply& reply);

} // namespace orvanto::fun
