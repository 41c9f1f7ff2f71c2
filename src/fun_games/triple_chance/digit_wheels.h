// How the three digit wheels stand and turn. Angles are in degrees, clockwise.
#pragma once

#include <array>

namespace orvanto::fun::triple {

constexpr int wheel_count = 3;
constexpr int digits_per_wheel = 10;
constexpr double degrees_per_digit = 360.0 / digits_per_wheel;

// Hundreds, tens and units.
using Digits = std::array<int, wheel_count>;
using WheelAngles = std::array<double, wheel_count>;

Digits digits_of(int result);
// Where the wheels stand with `result` at the arrow.
WheelAngles stop_angles(int result);

constexpr int spin_frames = 167;

// On a frame, counted from 1, of a spin to `result`. The wheels turn fast, then slow down together and snap onto their
// digits one after another.
WheelAngles spin_angles(const WheelAngles& from, int result, int frame);

} // namespace orvanto::fun::triple
