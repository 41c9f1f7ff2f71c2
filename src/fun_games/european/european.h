// The European fun roulette: the single-zero board on the timed round, with Enter and Space for its buttons.
#pragma once

#include "app/game.h"

namespace orvanto::fun {

Game european();

} // namespace orvanto::fun
