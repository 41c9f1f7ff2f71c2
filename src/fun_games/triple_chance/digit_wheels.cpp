#include "fun_games/triple_chance/digit_wheels.h"

namespace orvanto::fun::triple {

namespace {

constexpr int fast_frames = 36;
constexpr double full_speed = 15; // degrees a frame
constexpr double braking = 0.1;   // off the speed on every slow frame
// Every wheel starts slowing down this far short of its stop angle, wherever its fast turn has brought it.
constexpr double run_up = 9;

struct WheelMotion {
    double sense;
    int stops_on_slow_frame;
};

// They stop as the speed falls below 10, 4.5 and 2.
constexpr std::array<WheelMotion, wheel_count> motions{{{1, 51}, {-1, 106}, {1, 131}}};
static_assert(fast_frames + motions.back().stops_on_slow_frame == spin_frames);

double slow_travel(int slow_frames)
{
    return full_speed * slow_frames - braking * slow_frames * (slow_frames + 1) / 2;
}

} // namespace

Digits digits_of(int result)
{
    return {result / 100, result / 10 % 10, result % 10};
}

WheelAngles stop_angles(int result)
{
    const Digits digits = digits_of(result);
    WheelAngles angles{};
    for (int wheel = 0; wheel < wheel_count; ++wheel)
        angles[wheel] = -degrees_per_digit * digits[wheel];
    return angles;
}

WheelAngles spin_angles(const WheelAngles& from, int result, int frame)
{
    const int slow_frame = frame - fast_frames;
    WheelAngles angles = stop_angles(result);
    for (int wheel = 0; wheel < wheel_count; ++wheel) {
        const WheelMotion& motion = motions[wheel];
        if (slow_frame <= 0)
            angles[wheel] = from[wheel] + motion.sense * full_speed * frame;
        else if (slow_frame < motion.stops_on_slow_frame)
            angles[wheel] += motion.sense * (slow_travel(slow_frame - 1) - run_up);
    }
    return angles;
}

} // namespace orvanto::fun::triple
