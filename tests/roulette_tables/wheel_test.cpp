/*
 * Checks that the ball's landing takes a fixed number of frames for each result, and that it comes
 * to rest in the right pocket of both wheels. The second check compares the ball with the geometry
 * in WheelShape and with the colour painted beneath it, so a fault in either shows.
 */
#include "roulette_tables/view/wheel_view.h"
#include "tests/roulette_tables/players.h"

#include <QLineF>

namespace orvanto::roulette {
namespace {

TEST(WheelMotion, EachLandingTakesItsOwnNumberOfFrames)
{
    constexpr std::array lengths{109, 119, 105, 111, 106, 122, 102, 113, 98,  116, 96, 99,  112,
                                 101, 118, 108, 121, 103, 115, 107, 118, 106, 116, 97, 121, 104,
                                 110, 101, 113, 114, 98,  117, 108, 120, 103, 111, 100};
    WheelMotion motion;
    for (int result = 0; result < std::ssize(lengths); ++result) {
        // One motion serves all the results, so starting a landing must clear what the last one
        // left.
        motion.start_landing(result);
        // Counting starts at 1 because the call to land() that ends the loop is a frame too.
        int frames = 1;
        while (!motion.land())
            ++frames;
        EXPECT_EQ(frames, lengths[result]) << result;
    }
}

// The whole ball lies within the pocket that `shape` has for `result`, and the rotor is painted so there.
void expect_in_pocket(const Clip& ball, const Clip& rotor, const WheelShape& shape, int result)
{
    // The ball's origin is carried to the stage and back into the rotor's own coordinates, so the
    // rotor's turn drops out.
    const QPointF place = rotor.to_stage().inverted().map(ball.to_stage().map(QPointF()));
    const QLineF ray({}, place);
    EXPECT_TRUE(ball.is_shown());
    EXPECT_NEAR(ray.length(), shape.pocket_radius(), 1);
    // QLineF measures angles counter-clockwise, hence the minus. The remainder brings the
    // difference within 180 degrees either way, so 359 against 1 counts as 2 apart.
    EXPECT_NEAR(std::remainder(-ray.angle() - shape.pocket_degrees(result), 360), 0, 2);

    const Picture::Raster& raster = rotor.picture().raster({1, 1});
    const QColor under = raster.image.pixelColor(place.toPoint() - raster.offset);
    PocketColour painted = under.red() > under.green() ? PocketColour::red : PocketColour::green;
    // In a very dark pixel the red and green comparison means nothing, so black overrides it.
    if (under.value() < 60)
        painted = PocketColour::black;
    EXPECT_EQ(painted, colour_of(result));
}

TEST(Wheels, TheBallRestsInTheDrawnPocketOfEveryResultOnBothWheels)
{
    AtSpin player;
    for (const int result : single_zero_wheel_order) {
        SCOPED_TRACE(result);
        player.click_each({"pt1", "rltGrn_spin_spin_btn"});
        EXPECT_FALSE(player.is_shown("wheel2.ball"));
        player.finish_spin(result, 1000);

        expect_in_pocket(player.control("wheel.Ball"), player.control("wheel.wclip"), big_wheel_shape, result);
        expect_in_pocket(player.control("wheel2.ball"), player.control("wheel2.wclip"), small_wheel_shape(), result);
    }
}

} // namespace
} // namespace orvanto::roulette
