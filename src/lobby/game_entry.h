// The way from the lobby into a game.
#pragma once

#include "app/game.h"
#include "app/visit.h"
#include "platform/stage/text.h"

namespace orvanto {

// Asks the server for the game's running round, if it has rounds, and shows its screen. A refusal goes to `status`.
void enter_game(Visit& lobby, const Game& game, Text& status);

} // namespace orvanto
