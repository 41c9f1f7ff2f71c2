// The lobby: the balance, the games on offer and the password panel.
#pragma once

#include "app/game.h"

namespace orvanto {

ScreenPlan lobby_screen(std::vector<Game> games);

} // namespace orvanto
