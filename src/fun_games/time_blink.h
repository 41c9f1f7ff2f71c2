// The frame round a countdown, which flashes in the last seconds of betting.
#pragma once

#include "platform/stage/clip.h"

namespace orvanto::fun {

// Adds the clip `time_blink`: a brass-rimmed well on frame 1, pulsing red while it plays. The figures go on top.
Clip& add_time_blink(Clip& parent, const QRectF& box);

} // namespace orvanto::fun
