/*
 * Checks the wheels twice: first the bare angle function, frame by frame, then the whole game,
 * where the digits, the arrow, the size and the stacking are read from the stage. The game tests
 * enter with 6 seconds left so that draw() can answer the result request one tick later.
 */
#include "fun_games/triple_chance/digit_wheels.h"
#include "tests/fun_games/triple_chance/fixture.h"

#include <cmath>

namespace orvanto {
namespace {

using fun::triple::spin_angles;
using fun::triple::WheelAngles;

// Starting from 10, 20 and 30 degrees, the first and third wheels turn forward and the second
// backward, 15 degrees in the first frame. They reach their digits at frames 87, 142 and 167, and
// a wheel that has arrived stays put.
TEST(DigitWheels, TurnFastThenSnapOntoTheirDigitsOneAfterAnother)
{
    // The result 409 stands at -144, 0 and -324.
    const std::map<int, WheelAngles> angles_by_frame{
        {1, {25, 5, 45}},
        {36, {190, 200, 210}},
        {37, {207, 9, 27}},
        {86, {99.5, -603.5, 639.5}},
        {87, {-144, -613.5, 649.5}},
        {141, {-144, 75, 1041}},
        {142, {-144, 0, 1045.5}},
        {166, {-144, 0, -316.5}},
        {167, {-144, 0, -324}},
    };
    for (const auto& [frame, wanted] : angles_by_frame) {
        const WheelAngles angles = spin_angles({10, 20, 30}, 409, frame);
        for (std::size_t wheel = 0; wheel < wanted.size(); ++wheel) {
            // Angles count modulo a full turn, so 550 and 190 are equal. The remainder lies around
            // 0, so a tiny error on either side of a full turn stays tiny.
            EXPECT_NEAR(std::remainder(angles[wheel] - wanted[wheel], 360), 0, 1e-9)
                << "frame " << frame << ", wheel " << wheel;
        }
    }
}

// The digit that is drawn on a wheel just where the arrow has its window for that wheel.
QString digit_under(const Clip& window, const Clip& wheel)
{
    // Both origins are mapped to the stage, so the wheel's turn and scale are included. Less than
    // one unit apart counts as a hit.
    for (const auto& child : wheel.children()) {
        const auto* digit = dynamic_cast<const Text*>(child.get());
        if (digit && QLineF(digit->to_stage().map(QPointF()), window.to_stage().map(QPointF())).length() < 1)
            return digit->text();
    }
    return "none";
}

TEST_F(TripleChance, TheArrowStandsOnEveryDigitOfEveryWheel)
{
    enter_with(6);
    // Each wheel meets all ten digits: the hundreds run from 0 to 9, the tens from 1 to 0 and the
    // units from 2 to 1.
    for (const QString result : {"012", "123", "234", "345", "456", "567", "678", "789", "890", "901"}) {
        play_round(result.toInt());
        EXPECT_EQ(text_of("main_txt"), result);
        for (int wheel = 1; wheel <= 3; ++wheel) {
            const QString window = QString("wheel_%1_txt").arg(wheel);
            EXPECT_EQ(text_of(window), result.mid(wheel - 1, 1));
            EXPECT_EQ(digit_under(control(window), control(QString("tripple_wheel%1").arg(wheel))), text_of(window));
        }
        // play_round() ends with 111 seconds left, so this leads to 11, shortly before the next
        // result is asked for.
        advance(100s);
    }
}

TEST_F(TripleChance, TheWheelsGrowForTheSpinAndShrinkThreeSecondsAfterIt)
{
    enter_with(6);
    const Clip& wheels = control("wheel_base");
    draw(5);
    // The first of its 167 frames has shown the clock at zero.
    advance_frames(165);
    EXPECT_EQ(info(), "FOR AMUSEMENT ONLY. NO CASH VALUE");
    EXPECT_TRUE(control("triple_center").is_playing());
    EXPECT_FALSE(is_shown("wheel_arrow"));
    advance_frames(1);
    EXPECT_TRUE(is_shown("wheel_arrow"));
    EXPECT_EQ(frame_of("triple_center"), 46);

    advance(2s);
    // Two seconds after the spin the wheels are still large and last among the scene's children.
    // At three they return to second place and normal size.
    EXPECT_EQ(wheels.scale(), QSizeF(3, 3));
    EXPECT_EQ(stage.scene().children().back().get(), &wheels);
    advance(1s);
    EXPECT_EQ(wheels.scale(), QSizeF(1.3, 1.3));
    EXPECT_EQ(stage.scene().children()[1].get(), &wheels);
    EXPECT_FALSE(is_shown("wheel_bg"));
}

TEST_F(TripleChance, TheWheelZoomIsSwitchedByItsKnobAndNotDuringASpin)
{
    enter_with(6);
    click("wheelZoom_OFFbtn");
    EXPECT_EQ(frame_of("wheelZoom_ONbtn"), 2);
    click("wheelZoom_ONbtn");
    draw(5);
    advance(2s);
    // The knob was set before the spin so that the wheels stay at 1.3. A press while they turn
    // must change neither it nor them.
    click("wheelZoom_OFFbtn");
    EXPECT_EQ(frame_of("wheelZoom_OFFbtn"), 2);
    EXPECT_EQ(control("wheel_base").scale(), QSizeF(1.3, 1.3));
    EXPECT_FALSE(is_shown("wheel_bg"));

    advance(4s);
    EXPECT_EQ(stage.scene().children().back().get(), &control("wheel_base"));
    // The same press is accepted once the spin is over.
    click("wheelZoom_OFFbtn");
    EXPECT_EQ(frame_of("wheelZoom_ONbtn"), 2);
}

} // namespace
} // namespace orvanto
