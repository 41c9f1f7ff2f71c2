// The fun roulette: the board with 0 and 00 on the timed round, with a table and a wheel that zoom.
#pragma once

#include "app/game.h"

namespace orvanto::fun {

Game fun_roulette();

} // namespace orvanto::fun
