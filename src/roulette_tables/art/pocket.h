// How a result is written, coloured and marked, wherever it is shown.
#pragma once

#include "platform/stage/picture.h"

#include <QColor>
#include <QString>

namespace orvanto::roulette {

// The number, or "00".
QString pocket_text(int result);
QColor pocket_colour(int result);

// The marker that stands on the winning number: a brass ring, open so that the number shows, whose light pulses
// while it plays. It is centred on the origin, and its light reaches 1.6 times `radius`.
Frames dolly(double radius);

} // namespace orvanto::roulette
