/*
 * Fills in the part of a round's profile that follows from a roulette board: how many results
 * there are, the limit on a spot, the reply keys, and the sounds. The stakes of a reply are read
 * through a function, since their keys come from the board's spots.
 */
#include "fun_games/roulette/roulette_profile.h"

#include "app/sound_bank.h"

namespace orvanto::fun {

RoundProfile roulette_round(const roulette::Board& board)
{
    // Holds the board by reference, so the board must outlive the profile. The list follows the
    // order of `board.spots()`, with one entry per spot.
    const auto read_stakes = [&board](const Reply& reply) {
        std::vector<Points> stakes;
        for (const roulette::Spot& spot : board.spots())
            stakes.push_back(reply.amount(roulette::stake_key(spot)));
        return stakes;
    };
    return {.result_count = board.result_count(),
            .limit_of = [](roulette::SpotIndex) { return roulette_spot_limit; },
            .keys = {.elapsed = "roulette_time",
                     .total_bet = "roulette_total_bet",
                     .won_amount = "roulette_won_amount",
                     .last_result = "win_position",
                     .start_histories = {"roulette_history"},
                     .read_stakes = read_stakes,
                     .multiplier = "bonus"},
            .texts = {.accepted_without_stake = "Your Bet is Less Than Minimum Bet"},
            .sounds = {.wheel_start = sound::roul_wheel_start_snd,
                       .wheel_end = sound::roul_wheel_end_snd,
                       .win = sound::win_snd,
                       .lose = sound::lose_snd,
                       .exit = sound::exit_snd}};
}

} // namespace orvanto::fun
