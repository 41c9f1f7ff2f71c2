// A table's big wheel, and the small one: a window that magnifies the pockets round the result.
#pragma once

#include "platform/stage/clip.h"
#include "roulette_tables/art/wheel_painting.h"
#include "roulette_tables/wheel_motion.h"

namespace orvanto::roulette {

constexpr WheelShape big_wheel_shape{.zero_degrees = big_wheel_zero_degrees, .ball_track = ball_track_radius};
WheelShape small_wheel_shape();

// The ball and the small wheel are hidden until the first launch.
class WheelView {
public:
    // The big wheel's bowl is the backdrop's to paint.
    explicit WheelView(Clip& parent);

    void show(const WheelPose& pose);
    void show_launch(const WheelPose& pose);
    void show_small_ball() { small_ball_.show(); }

private:
    Clip& wheel_;
    Clip& rotor_;
    Clip& ball_;
    Clip& small_wheel_;
    Clip& small_rotor_;
    Clip& small_ball_;
};

} // namespace orvanto::roulette
