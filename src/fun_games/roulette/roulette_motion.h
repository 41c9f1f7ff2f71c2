// The spin of a fun roulette, frame by frame: wheel and ball turn against each other, and slow down in three steps.
#pragma once

#include <optional>

namespace orvanto::fun {

struct RoulettePose {
    double wheel_degrees;
    double ball_radians; // in the wheel's own frame
    bool is_fastest;
};

// Every spin is the same motion. The result decides only where the ball starts.
class RouletteMotion {
public:
    RouletteMotion(double wheel_degrees, double ball_radians);

    // The next frame to draw, or none when the ball drops into its pocket.
    std::optional<RoulettePose> step();

private:
    double wheel_degrees_;
    double ball_radians_;
    int counter_ = 350;
};

} // namespace orvanto::fun
