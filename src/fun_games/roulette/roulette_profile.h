// All in which the two fun roulettes differ, other than in their looks and their own buttons.
#pragma once

#include "fun_games/round_profile.h"
#include "roulette_tables/racetrack.h"

#include <span>

namespace orvanto::fun {

constexpr Points roulette_spot_limit = 5000;

struct RouletteProfile {
    RoundProfile round;
    const roulette::Board& board;
    const roulette::Racetrack& racetrack;
    // By result, in radians: from there the spin brings the ball over that result's pocket.
    std::span<const double> ball_start_angles;
    bool hides_ball_at_top_speed = false;
    // Sliding off a held spot ends the hold only once it has repeated.
    bool forgives_early_slide = false;
};

// What the rounds of the two have in common.
RoundProfile roulette_round(const roulette::Board& board);

} // namespace orvanto::fun
