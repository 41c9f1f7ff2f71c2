#include "fun_games/clock_correction.h"

#include <algorithm>
#include <cmath>

namespace orvanto::fun {

namespace {

constexpr double largest_fix = 8;
// The server's elapsed seconds when the two clocks agree.
constexpr double elapsed_at_time_request = 30;
constexpr double elapsed_at_result_request = 55;

} // namespace

std::optional<int> next_round_fix(int seconds_left, double server_seconds)
{
    // Half the time that the call took is put down to the request's way there.
    const double network_fix = std::ceil((time_asked_at - seconds_left) / 2.0);
    const double fix = std::ceil(elapsed_at_time_request - (server_seconds - network_fix));
    return std::abs(fix) <= largest_fix ? std::optional(static_cast<int>(fix)) : std::nullopt;
}

std::optional<int> next_round_fix_by_result(int seconds_left, double server_seconds)
{
    constexpr double elapsed_at_close = 50;
    if (server_seconds <= elapsed_at_close || seconds_left >= betting_closes_at)
        return std::nullopt;
    const double fix = std::ceil((elapsed_at_result_request - server_seconds) / 2);
    return static_cast<int>(std::clamp(fix, -largest_fix, largest_fix));
}

CatchUp clock_catch_up(int seconds_left, double server_seconds, int round_seconds)
{
    const double left_on_server = round_seconds - std::floor(server_seconds);
    if (seconds_left < left_on_server)
        return {CatchUp::Verdict::run_on};
    // The first tick after a jump shows one second less than the jump leaves.
    const bool skips_close = seconds_left > betting_closes_at && left_on_server <= betting_closes_at;
    if (skips_close || left_on_server <= 0)
        return {CatchUp::Verdict::too_far_behind};
    const bool skips_result_request = seconds_left > result_asked_at && left_on_server <= result_asked_at;
    return {CatchUp::Verdict::jump, static_cast<int>(left_on_server), skips_result_request};
}

} // namespace orvanto::fun
