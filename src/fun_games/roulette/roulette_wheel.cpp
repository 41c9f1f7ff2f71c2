/*
 * Builds a wheel whose rotor, ball and pocket marks turn together inside a still bowl. Positions
 * of the ball are in the wheel's own frame, so a ball placed on a pocket stays with it when the
 * wheel turns.
 */
#include "fun_games/roulette/roulette_wheel.h"

#include "art/surfaces.h"

#include <QtMath>

namespace orvanto::fun {

RouletteWheel::RouletteWheel(QPointF centre, const RouletteWheelLook& look, Picture bowl)
    : Clip({}, centre, std::move(bowl))
    , ball_circle_(look.ball_circle)
    , wheel_(add("wheel"))
    , ball_(wheel_.add("ball"))
{
    // With a track of 150 and a ball circle of 100 the scale is 1.5. The shape and the ball's
    // radius are divided by it first, so they appear at the size the look asks for.
    const double scale = look.shape.ball_track / look.ball_circle;
    const roulette::WheelShape own_shape = look.shape.scaled(1 / scale);
    wheel_.set_scale(scale);
    wheel_.set_picture(roulette::rotor_picture(own_shape));
    // Added to this clip and not to `wheel_`, so the sheen does not turn.
    add(QString(), QPointF(), roulette::sheen_picture(look.shape));

    for (int result = 0; result < static_cast<int>(own_shape.order.size()); ++result) {
        // The marks are stored in order of result, which lets `put_ball_on` use the result as an
        // index.
        const QPointF pocket = art::polar(own_shape.pocket_radius(), own_shape.pocket_degrees(result));
        marks_.push_back(&wheel_.add("mark" + QString::number(result), pocket));
    }
    ball_.set_picture(roulette::ball_picture(look.ball_radius / scale));
    ball_.set_scale({1, look.ball_stretch});
    ball_.hide();
}

void RouletteWheel::turn_to(double degrees)
{
    wheel_.set_rotation(degrees);
    // Its light and its shadow stay where the lamp puts them.
    ball_.set_rotation(-degrees);
}

void RouletteWheel::show_pose(const RoulettePose& pose, bool with_ball)
{
    turn_to(pose.wheel_degrees);
    ball_.set_position(art::polar(ball_circle_, qRadiansToDegrees(pose.ball_radians)));
    ball_.set_visible(with_ball);
}

void RouletteWheel::put_ball_on(int result)
{
    ball_.set_position(marks_[result]->position());
    ball_.show();
}

} // namespace orvanto::fun
