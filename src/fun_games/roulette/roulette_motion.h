// The spin of a fun roulette, frame by frame: wheel and ball turn against each other, and slow down in three steps.
#pragma once

#include <optional>

namespace orvanto::fun {

struct RoulettePose {
    double wheel_degrees;
    double ball_radians; // in the wheel's own frame
    bool is_fastest = false;
};

// What to draw on a frame, counted from 1, or none when the ball drops into its pocket. Every spin is the same motion:
// the result decides only where the ball starts.
std::optional<RoulettePose> spin_pose(const RoulettePose& start, int frame);

} // namespace orvanto::fun
