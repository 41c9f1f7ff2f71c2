// Puts the app together. This is the only place that knows all of its screens.
#pragma once

#include "app/timeline.h"

namespace orvanto {

// The app, open on its login screen.
std::unique_ptr<Timeline> launch(const Platform& platform, const QString& game_server_url);

} // namespace orvanto
