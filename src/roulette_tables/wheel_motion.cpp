/*
 * Computes the wheels' and the ball's places by adding up speeds, one call to idle, wait or land
 * for a frame. `pose_` is what gets drawn, while the angle, radius and speeds carry over to the
 * next frame. start_waiting and start_landing reset the big wheel and the ball through launch, and
 * the end of a landing sets both speeds to the idle speed that idle relies on.
 */
#include "roulette_tables/wheel_motion.h"

#include <array>
#include <cmath>

namespace orvanto::roulette {

namespace {

// Speeds are in degrees a frame.
constexpr double idle_speed = 1;
constexpr double launch_ball_speed = 24;
constexpr double launch_ball_degrees = 270;
constexpr double small_wheel_speed = 4;
constexpr double waiting_rotation = 54;
constexpr double waiting_speed = 8;
constexpr double landing_rotation = 54.2;
constexpr double landing_speed = 4;
constexpr double wheel_deceleration = 0.03;
constexpr double ball_descent = 1.4;

// Both by result.
constexpr std::array<double, 37> ball_decelerations{
    0.2137, 0.1952, 0.2227, 0.211,  0.2194, 0.1904, 0.2287, 0.2055, 0.2392, 0.2001, 0.2426, 0.2355, 0.2082,
    0.2322, 0.1978, 0.2167, 0.1929, 0.2256, 0.2029, 0.218,  0.1966, 0.2211, 0.2016, 0.2407, 0.1917, 0.224,
    0.2122, 0.2304, 0.2068, 0.2041, 0.2373, 0.1989, 0.2151, 0.194,  0.2273, 0.2095, 0.2338};
constexpr std::array<double, 37> small_wheel_rotations{
    -5,     130,    -64,   14,    -45,    170,   -102.5, 52.6, -161, 91.7, 180,    -141,  33.6,
    -121.4, 111.5,  -24.7, 150.5, -82.8,  72,    -34,    121,  -54,  82,   -169.8, 160.4, -72.8,
    4.9,    -111.5, 43.7,  63,    -150.8, 101.8, -14.6,  141,  -92,  24.4, -131};

// Keeps the sum between -180 and 180: 176 turned by 8 gives -176.
double turned(double degrees, double by)
{
    return std::remainder(degrees + by, 360.0);
}

} // namespace

void WheelMotion::idle()
{
    turn_and_place_ball();
    // Ball and rotor turn the same way by equal speeds here, which keeps the ball in its pocket.
    angle_ = turned(angle_, ball_speed_);
}

void WheelMotion::start_waiting()
{
    launch(waiting_rotation, waiting_speed);
}

bool WheelMotion::wait()
{
    race();
    // At 8 degrees a frame the rotor is back at 54 after 45 frames. The ball has then run 45 times
    // 24 degrees, three whole turns, so it too is back where a launch puts it, and a landing
    // starts just 0.2 degrees off.
    return std::floor(pose_.rotation) == waiting_rotation;
}

void WheelMotion::start_landing(int result)
{
    result_ = result;
    launch(landing_rotation, landing_speed);
}

bool WheelMotion::land()
{
    race();
    // From 180 the ball needs 43 frames of 1.4 and comes to rest at about 119.8.
    if (radius_ > pocket_radius)
        radius_ -= ball_descent;
    if (rot_speed_ > idle_speed)
        rot_speed_ -= wheel_deceleration;
    if (ball_speed_ > idle_speed) {
        // `result_` picks from tables of 37 entries, so start_landing must be given 0 to 36.
        ball_speed_ -= ball_decelerations[result_];
        return false;
    }
    // The ball may stop before the rotor has slowed down: at 0.2426 it takes 95 frames, while the
    // rotor needs about 100 to get from 4 to 1. Setting both makes them equal for idle.
    ball_speed_ = rot_speed_ = idle_speed;
    pose_.small_rotation = small_wheel_rotations[result_];
    return true;
}

void WheelMotion::launch(double rotation, double rot_speed)
{
    pose_.rotation = rotation;
    rot_speed_ = rot_speed;
    ball_speed_ = launch_ball_speed;
    angle_ = launch_ball_degrees;
    radius_ = ball_track_radius;
}

void WheelMotion::turn_and_place_ball()
{
    pose_.rotation = turned(pose_.rotation, rot_speed_);
    // The ball is placed before race moves its angle on, so the first frame after a launch shows
    // it at exactly 270. The decelerations depend on this order.
    pose_.ball_degrees = angle_;
    pose_.ball_radius = radius_;
}

// The ball runs against the wheel.
void WheelMotion::race()
{
    turn_and_place_ball();
    pose_.small_rotation = turned(pose_.small_rotation, small_wheel_speed);
    angle_ -= ball_speed_;
}

} // namespace orvanto::roulette
