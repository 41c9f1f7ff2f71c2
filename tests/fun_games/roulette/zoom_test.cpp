/*
 * Plays roulette through its controls to check how the table and the wheel change size. With zoom
 * on, a round's first press on a spot enlarges the table and hides the wheel's container without
 * staking; BETOK or the zoom switch brings the small layout back, and the wheel grows for a spin.
 * The fixture's constructor seats the player, so a test begins with betting open and no chips
 * down.
 */
#include "tests/fun_games/roulette/roulette_player.h"

namespace orvanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FunRouletteZoom : public testing::Test, public RoulettePlayer {
protected:
    FunRouletteZoom()
        : RoulettePlayer(fun_roulette_game)
    {
        sit_down();
    }

    // Half a second is enough for a change of layout to finish, so the checks that follow read
    // final sizes.
    void click_and_wait(const QString& name)
    {
        click(name);
        advance(500ms);
    }

    bool is_table_big() const { return control("roulette_table").scale() == QSizeF(0.95, 1.25); }

    // Of the controls that take the pointer, other than the spots, and of the table as a whole.
    void expect_a_place_for_each() const
    {
        std::vector<const Clip*> clips{&control("roulette_table")};
        for (const auto& child : stage.scene().children()) {
            if (!child->name().isEmpty() && child->has_hit_area() && child->name() != "NB")
                clips.push_back(child.get());
        }
        for (const Clip* clip : clips) {
            const QRectF rect = rig::stage_rect_of(*clip);
            EXPECT_TRUE(stage_rect.contains(rect)) << clip->name();
            // Compared by address, so a clip does not clash with itself even if it is listed
            // twice. QRectF::intersects needs a shared area, so controls whose edges merely touch
            // pass.
            for (const Clip* other : clips)
                EXPECT_TRUE(other == clip || !rect.intersects(rig::stage_rect_of(*other)))
                    << clip->name() << other->name();
        }
    }
};

TEST_F(FunRouletteZoom, TheFirstPressEnlargesTheTableAndOnlyTheNextStakes)
{
    hover("pt5");
    EXPECT_THAT(lit_spots(), IsEmpty());
    click_and_wait("pt5");
    EXPECT_TRUE(is_table_big());
    EXPECT_FALSE(is_shown("container"));
    EXPECT_THAT(chips(), IsEmpty());
    click("pt5");
    EXPECT_THAT(chips(), ElementsAre("pt5=1"));

    click_and_wait("roulette_bet_ok_btn");
    EXPECT_FALSE(is_table_big());
    EXPECT_TRUE(is_shown("container"));
    EXPECT_EQ(control("roulette_coin_5").position(), QPointF(147, 298));
    EXPECT_EQ(control("roulette_coin_5").scale(), QSizeF(1.017, 1.25));
}

TEST_F(FunRouletteZoom, BothLayoutsKeepEverythingApartAndWithinReach)
{
    expect_a_place_for_each();
    click_and_wait("pt5");
    expect_a_place_for_each();
    // The press that enlarged the table staked nothing, so the total of 165 comes from the presses
    // below alone. A spot that failed to take its press would leave it short.
    for (const roulette::Spot& spot : game.board().spots())
        click(spot.name);
    click("Btn_neighbour");
    for (const char* name : {"nb_tier", "roulette_coin_10", "roulette_cancel_spc", "Btn_Close"})
        click(name);
    EXPECT_EQ(total(), "165");

    click_and_wait("roulWheelZoom");
    expect_a_place_for_each();
}

TEST_F(FunRouletteZoom, TheSwitchShrinksTheTableAndMakesTheNextPressEnlargeItAgain)
{
    click_and_wait("pt5");
    click_and_wait("roulWheelZoom");
    click_and_wait("pt5");
    EXPECT_EQ(frame_of("roulWheelZoom"), 2);
    EXPECT_FALSE(is_table_big());

    click("roulWheelZoom");
    click_and_wait("pt5");
    EXPECT_TRUE(is_table_big());
    // Three presses make two chips: the first was used up by enlarging the table, the second
    // staked on the small one, and the third enlarged it again and staked as well.
    EXPECT_THAT(chips(), ElementsAre("pt5=2"));
}

TEST_F(FunRouletteZoom, WithZoomOffOnlyARoundThatOpenedInZoomModeSwallowsAPress)
{
    // The round opened with zoom on, so its first press is still swallowed although the table
    // stays small. The round after play_out opens with zoom off, and there the first press stakes.
    click("roulWheelZoom");
    click_and_wait("pt5");
    EXPECT_FALSE(is_table_big());
    EXPECT_THAT(chips(), IsEmpty());

    play_out({{"winNumber", 3}});
    EXPECT_FALSE(is_shown("roulette_wheel_bg"));
    click("pt5");
    advance(3s);
    EXPECT_THAT(chips(), ElementsAre("pt5=1"));
    EXPECT_EQ(info(), "You Can Either Make Bet Or Press BETOK Button");
}

TEST_F(FunRouletteZoom, TheWheelIsLargeFromTheSpinUntilShortlyAfterItsStop)
{
    const Clip& container = control("container");
    start_spin({{"winNumber", 3}});
    // Switching during the spin changes the button's frame at once but must not shrink the wheel,
    // which is still large 2 s after it stops and small by 2.5 s.
    click("roulWheelZoom");
    EXPECT_EQ(frame_of("roulWheelZoom"), 1);
    EXPECT_TRUE(control("diamond").is_playing());
    advance_frames(spin_frames);
    EXPECT_FALSE(control("diamond").is_playing());

    advance(2s);
    EXPECT_EQ(container.scale(), QSizeF(0.95, 0.6));
    EXPECT_EQ(container.position(), QPointF(672.6, 250));
    EXPECT_TRUE(is_shown("roulette_wheel_bg"));
    EXPECT_EQ(info(), "For Amusement Only . No Cash Value");
    advance(500ms);
    EXPECT_EQ(container.scale(), QSizeF(0.544, 0.31));
    EXPECT_EQ(container.position(), QPointF(672.6, 176));
    EXPECT_FALSE(is_shown("roulette_wheel_bg"));
    EXPECT_EQ(info(), "Please Bet to Start Game . Minimum Bet = 1");
}

} // namespace
} // namespace orvanto
