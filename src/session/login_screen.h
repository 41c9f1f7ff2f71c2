// The login screen: logs the player in, or refuses an outdated client and offers the update.
#pragma once

#include "app/screen.h"

namespace orvanto {

ScreenPlan login_screen();

} // namespace orvanto
