#include "fun_games/roulette/roulette_motion.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orvanto::fun {

namespace {

struct Pace {
    int down_to; // the counter's last value at this pace
    double wheel_degrees;
    double ball_radians;
};

constexpr std::array<Pace, 3> paces{{{300, -10, 0.5}, {190, -9, 0.4}, {1, -6, 0.2}}};
constexpr int counts_per_frame = 3;

} // namespace

RouletteMotion::RouletteMotion(double wheel_degrees, double ball_radians)
    : wheel_degrees_(wheel_degrees)
    , ball_radians_(ball_radians)
{
}

std::optional<RoulettePose> RouletteMotion::step()
{
    const auto pace = std::find_if(paces.begin(), paces.end(), [this](Pace each) { return counter_ >= each.down_to; });
    if (pace == paces.end())
        return std::nullopt;

    counter_ -= counts_per_frame;
    wheel_degrees_ += pace->wheel_degrees;
    // The ball is drawn one step behind the wheel, which its start angles allow for.
    return RoulettePose{.wheel_degrees = wheel_degrees_,
                        .ball_radians = std::exchange(ball_radians_, ball_radians_ + pace->ball_radians),
                        .is_fastest = pace == paces.begin()};
}

} // namespace orvanto::fun
