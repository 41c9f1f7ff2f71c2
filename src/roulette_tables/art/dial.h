// A countdown dial in a brass case, centred on the origin.
#pragma once

#include "platform/stage/picture.h"

namespace orvanto::roulette {

constexpr double dial_radius = 66;

struct DialScale {
    int seconds;   // in a full turn
    int closes_at; // betting is closed from here down, which shows in red
};

void paint_dial_case(QPainter& painter);
void paint_dial_shadow(QPainter& painter);

// The case, with a mark for every second.
Picture dial_face(DialScale scale);
// The arc of the seconds left, and the hand at its end.
Picture dial_sweep(int seconds_left, DialScale scale);

} // namespace orvanto::roulette
