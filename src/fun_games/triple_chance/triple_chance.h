// The triple chance: a number from 000 to 999 on three digit wheels, staked on by its last one, two or three digits.
#pragma once

#include "app/game.h"

namespace orvanto::fun {

Game triple_chance();

} // namespace orvanto::fun
