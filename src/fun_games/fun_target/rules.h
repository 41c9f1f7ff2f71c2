// The fun target's board, what it pays, and how its wheel moves. Angles are in degrees, clockwise.
#pragma once

#include "server/number_text.h"

#include <array>

namespace orvanto::fun::target {

// One spot for each number, in wire order.
constexpr int number_count = 10;
constexpr Points spot_limit = 5000;
constexpr std::array<int, 8> coin_values{1, 5, 10, 50, 100, 500, 1000, 5000};

// What a stake on the drawn number wins.
constexpr Points win_of(Points stake, double joker)
{
    return stake * joker * 10;
}

constexpr double wedge_span = 360.0 / number_count;

// The wheel's angle when `number` is at the pointer.
constexpr double resting_angle(int number)
{
    return 39 - wedge_span * number;
}

constexpr int spin_frames = 121;

// The wheel's angle on a frame, counted from 1, of a spin to `number`. Every spin is the same three turns, slowing
// evenly; the result only decides where they start.
constexpr double spin_angle(int number, int frame)
{
    constexpr double first_speed = 15;
    constexpr double slowing = 0.1;
    if (frame >= spin_frames)
        return resting_angle(number);
    const double start_angle = 27 - wedge_span * number;
    return start_angle + frame * (first_speed - slowing * (frame - 1) / 2);
}

} // namespace orvanto::fun::target
