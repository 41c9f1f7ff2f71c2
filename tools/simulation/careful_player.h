// A player who does only what the screen offers, and wants to get one bet on.
#pragma once

#include "tools/rig/practice_rig.h"
#include "tools/simulation/game_guide.h"

namespace orvanto::simulation {

// What a step has shown of the game beyond its screen.
enum class Step {
    taken,
    // A press on the spot, while betting looked open, left no stake on show.
    stake_not_shown,
};

// One step towards a bet in the game of `goal`, from wherever the player is.
Step step_towards_a_bet(rig::PracticeRig& rig, const GameGuide& goal);

// Out of a game by its own way out, or by the panel that says that it has failed.
void leave_game(rig::PracticeRig& rig, const GameGuide& game);

} // namespace orvanto::simulation
