// A fun roulette's wheel on the stage: a still bowl, and in it the clip `wheel` with its ball and pocket marks.
#pragma once

#include "fun_games/roulette/roulette_motion.h"
#include "platform/stage/clip.h"
#include "roulette_tables/art/wheel_painting.h"

namespace orvanto::fun {

struct RouletteWheelLook {
    // In the units of the wheel's holder.
    roulette::WheelShape shape;
    double ball_radius;
    // The radius of the ball's track in the units of `wheel`, which is scaled to match the shape.
    double ball_circle;
    // A holder that squashes the wheel into perspective is undone by this much for the ball, which stays round.
    double ball_stretch = 1;
};

class RouletteWheel : public Clip {
public:
    // `bowl` is the picture of all that lies under the rotor.
    RouletteWheel(QPointF centre, const RouletteWheelLook& look, Picture bowl);

    double degrees() const { return wheel_.rotation(); }
    void turn_to(double degrees);
    void show_pose(const RoulettePose& pose, bool with_ball);
    void put_ball_on(int result);

private:
    double ball_circle_;
    Clip& wheel_;
    Clip& ball_;
    std::vector<const Clip*> marks_;
};

} // namespace orvanto::fun
