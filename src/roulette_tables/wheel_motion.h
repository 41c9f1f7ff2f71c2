// How a table's two wheels and its ball move from one display frame to the next.
//
// A landing aims at nothing. It always starts from the same place, and a deceleration for each result makes the ball
// stop in that result's pocket, so every sum here must stay exactly as it is.
#pragma once

namespace orvanto::roulette {

// What the motion asks of the drawings. Angles are in degrees, clockwise from the right.
constexpr double ball_track_radius = 180;
constexpr double pocket_radius = 120;
constexpr double big_wheel_zero_degrees = 35.5;
constexpr double small_wheel_zero_degrees = 275;
constexpr double small_wheel_ball_degrees = 270;

struct WheelPose {
    double rotation = 0;
    double small_rotation = 0;
    double ball_degrees = 0;
    double ball_radius = 0;
};

class WheelMotion {
public:
    const WheelPose& pose() const { return pose_; }

    // The ball rides in its pocket.
    void idle();

    // Full speed, for as long as the result is on its way.
    void start_waiting();
    // True on the frame that completes a turn, when a landing can take over without a jump.
    bool wait();

    void start_landing(int result);
    // True on the frame on which the ball stops. The small wheel then shows the result.
    bool land();

private:
    void launch(double rotation, double rot_speed);
    void turn_and_place_ball();
    void race();

    WheelPose pose_;
    double ball_speed_ = 1;
    double angle_ = 276.3;
    double radius_ = pocket_radius;
    double rot_speed_ = 1;
    int result_ = 0;
};

} // namespace orvanto::roulette
