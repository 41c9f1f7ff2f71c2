// The fun roulette's board of 160 spots, with 0 and 00.
#pragma once

#include "roulette_tables/racetrack.h"

namespace orvanto::roulette {

constexpr std::array<int, 38> double_zero_wheel_order{0,  28, 9,  26, 30, 11, 7,  20, 32, 17, 5,  22, 34,
                                                      15, 3,  24, 36, 13, 1,  37, 27, 10, 25, 29, 12, 8,
                                                      19, 31, 18, 6,  21, 33, 16, 4,  23, 35, 14, 2};

const Board& double_zero_board();

// The single-zero racetrack laid on that board. It has no cell for 00.
const Racetrack& double_zero_racetrack();

} // namespace orvanto::roulette
