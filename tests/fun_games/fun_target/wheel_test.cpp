/*
 * Plays rounds of the fun target and checks where its wheel rests, and what the joker ring, clips,
 * sounds and history show. A test seats the player with a join call, then lets play_out run a
 * whole round, or steps with draw, run_to and advance_frames where single frames matter. The
 * results are read back from the stage's controls by name.
 */
#include "tests/fun_games/target_player.h"

namespace orvanto::fun {
namespace {

using testing::ElementsAre;

class TargetWheel : public TargetTest {
protected:
    double angle() const { return control("fortune_wheel").rotation(); }
    bool is_playing(const QString& clip) const { return control(clip).is_playing(); }
};

TEST_F(TargetWheel, StopsAtTheRestingAngleOfEveryResultWithTheRingOnTheJoker)
{
    // The angle is 39 - 36 * result, wrapped to within 180 either way: 6 gives -177, while 7 gives
    // -213, which reads as 147.
    const std::vector<double> resting_angles{39, 3, -33, -69, -105, -141, -177, 147, 111, 75};
    join(12);
    for (int number = 0; number < 10; ++number) {
        play_out(number, 0, number + 1);
        EXPECT_EQ(angle(), resting_angles[number]);
        EXPECT_EQ(frame_of("inner_circle"), number + 1);
    }
}

TEST_F(TargetWheel, ASpinSlowsOver121FramesWithItsDrumsAndLights)
{
    constexpr auto stop = rig::SoundLog::all_stopped;
    join(5);
    draw(1);
    sounds.events.clear();
    run_to(0);
    advance_frames(1);
    EXPECT_NEAR(angle(), 351 + 15 - 360, 1e-9);
    EXPECT_EQ(frame_of("star_bg"), 29);

    // With the frame above this makes 49 and a single drum5. Frame 50 stops it and starts it
    // again, and frame 121 ends the spin.
    advance_frames(48);
    EXPECT_THAT(sounds.events, ElementsAre(sound::drum5));
    advance_frames(1);
    EXPECT_THAT(sounds.events, ElementsAre(sound::drum5, stop, sound::drum5));
    advance_frames(70);
    EXPECT_NEAR(angle(), -3, 1e-9);
    EXPECT_TRUE(is_spinning());
    EXPECT_FALSE(is_playing("diamond") || is_playing("star_bg"));

    sounds.events.clear();
    advance_frames(1);
    EXPECT_FALSE(is_spinning());
    EXPECT_TRUE(is_playing("diamond") && is_playing("star_bg"));
    EXPECT_THAT(sounds.events, ElementsAre(stop, sound::for_wheel_end_snd, sound::for_los));
    run_to(10);
    EXPECT_FALSE(is_playing("diamond"));
}

TEST_F(TargetWheel, AJokerWithoutALampIsStillSpeltOut)
{
    join(12);
    // The first pair has to spell out its type, since the braced ones after it take theirs from
    // it.
    for (const auto& [joker, text] : {std::pair{25.0, "25x"}, {2.5, "2.5x"}, {0.0, "0x"}}) {
        play_out(3, 0, joker);
        EXPECT_EQ(text_of("joker_txt"), text);
        EXPECT_GT(frame_of("inner_circle"), 10);
    }
}

TEST_F(TargetWheel, TheWinningSpotFlashesUntilTheTakeSetsTheWheelToTheLastResult)
{
    join_with_win(40);
    EXPECT_EQ(info(), "Please Take The Winning Points And Your Minimum Bet is 1");
    EXPECT_EQ(angle(), -177);
    hover("fortune_bet6");
    click("fortune_take_btn");
    EXPECT_TRUE(is_playing("fortune_bet6"));

    grant_take(1050);
    EXPECT_FALSE(is_playing("fortune_bet6"));
    // By the table of resting angles -177 belongs to 6, the spot that flashed, and -105 to 4.
    EXPECT_EQ(angle(), -105);
    EXPECT_EQ(frame_of("inner_circle"), 2);

    bet(3, 1);
    play_out(3, 10);
    EXPECT_TRUE(is_playing("fortune_bet3"));
}

TEST_F(TargetWheel, AShortHistoryLeavesTheOtherEntriesStanding)
{
    join(12, {{"fortune_history", QJsonArray{1, "2", 3, 4, 5, 6, 7, 8, 9, 0, 1}}});
    play_out(7);
    // Slot 0 goes from 1 to 7. Slot 1 keeps its 2, so the old first entry is overwritten and not
    // pushed along.
    EXPECT_THAT((QStringList{text_of("hst_0"), text_of("hst_1"), text_of("hst_9")}), ElementsAre("7", "2", "0"));
}

} // namespace
} // namespace orvanto::fun
