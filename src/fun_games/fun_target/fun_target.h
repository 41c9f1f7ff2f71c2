// The fun target: a wheel of ten numbers, and a joker that multiplies the win.
#pragma once

#include "app/game.h"

namespace orvanto::fun {

Game fun_target();

} // namespace orvanto::fun
