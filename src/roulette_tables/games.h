// The three roulette tables, as the lobby knows them.
#pragma once

#include "app/game.h"

namespace orvanto::roulette {

Game green_table();
Game blue_table();
Game roulette_spin();

} // namespace orvanto::roulette
