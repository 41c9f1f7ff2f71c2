#include "fun_games/roulette/roulette_motion.h"

#include <algorithm>
#include <array>

namespace orvanto::fun {

namespace {

struct Pace {
    int frames;
    // On each of them.
    double wheel_degrees;
    double ball_radians;
};

constexpr std::array<Pace, 3> paces{{{17, -10, 0.5}, {37, -9, 0.4}, {63, -6, 0.2}}};

} // namespace

std::optional<RoulettePose> spin_pose(const RoulettePose& start, int frame)
{
    RoulettePose pose = start;
    pose.is_fastest = frame <= paces.front().frames;
    int steps_left = frame;
    for (const Pace& pace : paces) {
        pose.wheel_degrees += pace.wheel_degrees * std::min(steps_left, pace.frames);
        // The ball is drawn one step behind the wheel, which its start angles allow for.
        pose.ball_radians += pace.ball_radians * std::min(steps_left - 1, pace.frames);
        steps_left -= pace.frames;
        if (steps_left <= 0)
            return pose;
    }
    return std::nullopt;
}

} // namespace orvanto::fun
