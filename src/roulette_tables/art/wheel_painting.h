// A roulette wheel seen from above, centred on the origin, in the layers from which a screen stacks it: the still
// bowl, the turning rotor, a still sheen, and the ball.
#pragma once

#include "platform/stage/picture.h"
#include "roulette_tables/board.h"

#include <QBrush>

#include <span>

namespace orvanto::roulette {

struct WheelShape {
    // Clockwise. It must outlive every picture that is painted from it.
    std::span<const int> order = single_zero_wheel_order;
    // Where the first pocket is centred, clockwise from the rotor's x axis.
    double zero_degrees = 0;

    // Radii, from the outside in.
    double rim = 216;
    double ball_track = 180;
    double rotor = 162;
    double numbers_inner = 133;
    double cone = 106;

    // The same wheel with every radius multiplied.
    WheelShape scaled(double factor) const;

    // Where a resting ball lies, in the rotor's own frame.
    double pocket_radius() const { return (numbers_inner + cone) / 2; }
    double pocket_degrees(int result) const;
};

// The share of the rim's radius that the bowl's shadow reaches.
constexpr double bowl_reach = 1.1;

// Wood, brass, ball track and deflectors.
void paint_bowl(QPainter& painter, const WheelShape& shape);
// Numbers, pockets, frets, cone and turret. It stays within `shape.rotor`.
void paint_rotor(QPainter& painter, const WheelShape& shape);
// The lamp's light on the rotor, which does not turn with it. It stays within `shape.rotor`.
void paint_sheen(QPainter& painter, const WheelShape& shape);

// The share of the ball's radius that its shadow reaches.
constexpr double ball_reach = 1.7;

void paint_ball(QPainter& painter, double radius);

Picture rotor_picture(const WheelShape& shape);
Picture ball_picture(double radius);
Picture sheen_picture(const WheelShape& shape);

// The side of something that is turned from the bowl's wood and stands upright on the origin.
QBrush turned_wood(double radius);

} // namespace orvanto::roulette
