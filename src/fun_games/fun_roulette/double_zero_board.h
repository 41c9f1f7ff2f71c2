// The fun roulette's board of 160 spots, with 0 and 00.
#pragma once

#include "roulette_tables/racetrack.h"

namespace orvanto::roulette {

const Board& double_zero_board();

// The single-zero racetrack laid on that board. It has no cell for 00.
const Racetrack& double_zero_racetrack();

} // namespace orvanto::roulette
