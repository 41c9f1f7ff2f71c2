// The tables' pictures in the lobby.
#pragma once

#include "art/cloth.h"

namespace orvanto::roulette {

Painting wheel_and_board_tile(const art::Cloth& cloth);
Painting racetrack_and_wheel_tile(const art::Cloth& cloth);
Painting racing_ball_tile(const art::Cloth& cloth);

} // namespace orvanto::roulette
