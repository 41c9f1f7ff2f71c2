// The seconds on which a fun game's round acts, and the arithmetic that keeps its clock in step with the server's.
#pragma once

#include <optional>

namespace orvanto::fun {

// Seconds left.
constexpr int time_asked_at = 30;
constexpr int blink_starts_at = 15;
constexpr int betting_closes_at = 10;
constexpr int result_asked_at = 5;

// The seconds to add to the next round, given the server's elapsed seconds. None if the clocks are too far apart.
std::optional<int> next_round_fix(int seconds_left, double server_seconds);

// The same by the seconds that come with a result. None where they tell nothing.
std::optional<int> next_round_fix_by_result(int seconds_left, double server_seconds);

struct CatchUp {
    enum class Verdict { run_on, jump, too_far_behind };

    Verdict verdict;
    int seconds_left = 0;              // after a jump
    bool skips_result_request = false; // the jump passes over the second at which the result is asked
};

// A clock that is behind jumps forward, unless that would skip the closing of betting or the round's last second.
CatchUp clock_catch_up(int seconds_left, double server_seconds, int round_seconds);

} // namespace orvanto::fun
