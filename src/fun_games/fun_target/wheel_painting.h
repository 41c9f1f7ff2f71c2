// The parts of the fun target's wheel, each centred on the origin, in the order in which they lie on each other.
#pragma once

#include "fun_games/fun_target/marquee.h"

#include <QColor>

namespace orvanto::fun::target {

constexpr double rim_radius = 238;
constexpr double face_radius = 201;
constexpr double joker_ring_radius = 103;
constexpr double hub_radius = 58;
// The ring has a lamp for each multiplier from 1 to this.
constexpr int highest_ring_joker = 10;

// A number has one colour, on the wheel and on its spot.
QColor number_colour(int number);

void paint_rim(QPainter& painter);
BulbChain rim_bulbs(QPointF wheel_centre);
// The only part that turns.
void paint_face(QPainter& painter);
// The light on the face, and the frame round the number at the pointer.
void paint_glass(QPainter& painter);
// With the lamp of `joker` lit, if it has one.
void paint_joker_ring(QPainter& painter, int joker);
void paint_hub(QPainter& painter);

// The pointer hangs from its pivot, which is its origin, and has a diamond set there.
constexpr QPointF pointer_pivot{0, -231};
constexpr QRectF pointer_bounds{-34, -32, 68, 92};
void paint_pointer(QPainter& painter);
// `phase` runs from 0, the stone at rest, to 1.
constexpr double diamond_reach = 42;
void paint_diamond(QPainter& painter, double phase);

} // namespace orvanto::fun::target
