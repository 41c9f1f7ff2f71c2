/*
 * Plays the single zero roulette and checks its requests, its previous bet, its takes and what it
 * shows during a spin. RoulettePlayer seats the player, places chips and answers the requests; a
 * test then reads the board, the texts or the recorded requests. Time moves only when a test
 * advances it, so a reply can be placed before, during or after a spin.
 */
#include "tests/fun_games/roulette/roulette_player.h"

namespace orvanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class European : public testing::Test, public RoulettePlayer {
protected:
    European()
        : RoulettePlayer(european_game)
    {
    }

    // Leaves a lost bet of 25 behind: the board is empty, the balance is 975, the previous bet is
    // on offer and one bet request is on record. The chip of 25 stays chosen for the next press.
    void lose_on_seventeen()
    {
        sit_down();
        stake(25, {"pt17"});
        have_bet_accepted();
        play_out({{"winNumber", 0}});
    }
};

TEST_F(European, EnterSendsTheStakesWithTheirReturns)
{
    sit_down();
    EXPECT_EQ(server.only_request("/api/start").post().form, "uid=17&game_id=19");
    stake(5, {"corner_1_2_4_5", "split_0_1"});
    tap_key(key_code::enter);

    const Request bet = server.only_request("/api/bet");
    EXPECT_THAT(bet.field_names(), ElementsAre("game_id", "dev", "uid", "bet_values", "roulette_win_values",
                                               "current_balance", "total_bet", "game_play"));
    EXPECT_EQ(bet.field("game_id"), "19");
    // The list runs from result 0 to 36. The split returns 5 * 36 / 2 = 90 on 0 and 1, the corner
    // 5 * 36 / 4 = 45 on 1, 2, 4 and 5, so 1 gets 135. The 31 zeros stand for 6 to 36.
    EXPECT_EQ(bet.field("roulette_win_values"), "90,135,45,0,45,45" + QString(",0").repeated(31));
}

TEST_F(European, EnterRestoresAnOfferedPreviousBetBeforeItSendsAnything)
{
    lose_on_seventeen();
    EXPECT_TRUE(is_lit("previous_btn"));
    tap_key(key_code::enter);
    EXPECT_THAT(chips(), ElementsAre("pt17=25"));
    // The one request is the lost bet's, so the first Enter sent nothing. The second sends the
    // restored stakes in round 8, one after the round 7 of the start reply.
    EXPECT_EQ(server.count("/api/bet"), 1);
    tap_key(key_code::enter);
    EXPECT_EQ(server.last_request("/api/bet").field("game_play"), "8");
}

TEST_F(European, AChipDisarmsThePreviousBet)
{
    lose_on_seventeen();
    click("red");
    EXPECT_FALSE(is_lit("previous_btn"));
    click("NewRoul_previous_btn");
    EXPECT_THAT(chips(), ElementsAre("red=25"));
    // 1000 less the lost 25 and the 25 on red. A previous bet restored by the click would have
    // taken 25 more.
    EXPECT_EQ(balance(), "950.00");
}

// A refused result lets the round go by; the next round is played with whatever chip the player picks.
TEST_F(European, ARoundWithoutAResultFreesTheChips)
{
    sit_down();
    stake(5, {"pt17"});
    have_bet_accepted();
    advance_until([&] { return server.count("/api/win") > 0; });
    server.last_request("/api/win").reply({{"status", false}, {"msg", "Busy"}});
    advance(10s); // into the next round
    stake(25, {"pt4"});
    // The 5 on 17 is gone from the board and a different chip is accepted, so nothing of the
    // unanswered round holds the player back.
    EXPECT_THAT(chips(), ElementsAre("pt4=25"));
}

// A late win comes 6 seconds before the next round's end, and that round's result is refused while the win spins.
TEST_F(European, ARefusedResultUnderALateWinLetsNoRoundGoBy)
{
    sit_down();
    stake(5, {"pt17"});
    have_bet_accepted();
    answer_late({{"winNumber", 17}, {"winAmount", 175}});
    // answer_late returns once the following round has asked for its result, so the last request
    // is that round's and not the one just answered with the win.
    server.last_request("/api/win").reply({{"status", false}, {"msg", "Busy"}});
    advance(10s); // into the round after
    ASSERT_EQ(text_of("NewRoul_total_won_txt"), "175");

    stake(25, {"pt4"});
    tap_key(key_code::enter);
    EXPECT_THAT(chips(), ElementsAre("pt17=5")) << "the winning stake stays until the take, and none is added";
    EXPECT_EQ(server.count("/api/bet"), 1);
}

TEST_F(European, SpaceTakesAWinOnceAndTheBoardClearsWithTheReply)
{
    sit_down({{"roulette_won_amount", 50}, {"roulette_total_bet", 25}, {"red_value", 25}});
    EXPECT_EQ(info(), "Please Take The Winning Points And Your Minimum Bet is 1");
    tap_key(key_code::space);
    tap_key(key_code::space);
    EXPECT_EQ(server.only_request("/api/take").post().form, "uid=17&game_id=19&dev=2");
    // The text changes as soon as the take is sent, but the chips stay until the reply comes.
    EXPECT_EQ(info(), "This is Bet Time");
    EXPECT_THAT(chips(), ElementsAre("red=25"));

    answer_take(1050, 9);
    EXPECT_THAT(chips(), IsEmpty());
    EXPECT_TRUE(is_ball_on(9));
}

TEST_F(European, SlidingOffASpotEndsTheHoldAtOnce)
{
    sit_down();
    press("pt1");
    move_away();
    advance(1s);
    // One second is long enough for a hold to repeat, so a single chip shows that the hold is
    // over.
    EXPECT_THAT(chips(), ElementsAre("pt1=1"));
}

TEST_F(European, TheSpinHidesTheBallAtFirstAndSaysWhetherItIsPlayedForPoints)
{
    sit_down();
    start_spin({{"winNumber", 3}});
    // start_spin stops before the first frame, so these counts are exact: the ball is hidden up to
    // frame 17 and appears on frame 18. The 100 frames that follow complete the 118.
    advance_frames(17);
    EXPECT_FALSE(is_shown("ball"));
    advance_frames(1);
    EXPECT_TRUE(is_shown("ball"));
    EXPECT_TRUE(control("NewRoul_Center").is_playing());
    advance_frames(spin_frames - 18);
    EXPECT_EQ(info(), " FOR AMUSEMENT ONLY!");
    EXPECT_FALSE(control("NewRoul_Center").is_playing());
    EXPECT_EQ(sounds.count(sound::lose_snd), 0);

    click("pt1");
    have_bet_accepted();
    start_spin({{"winNumber", 3}});
    advance_frames(1);
    EXPECT_EQ(info(), "REAL GAME!!!");
    advance_frames(spin_frames - 1);
    EXPECT_EQ(sounds.count(sound::lose_snd), 1);
}

TEST_F(European, TheResultsTimeLengthensTheNextRoundAndTheDialStaysTrue)
{
    sit_down({{"roulette_time", 15}});
    // roulette_time counts the seconds already gone, so 15 leaves 45, and the dial's frame equals
    // the seconds left. Further down the text reaches 61 while the dial stays at frame 60.
    EXPECT_EQ(frame_of("NewRoul_Timer"), 45);
    start_spin({{"winNumber", 3}, {"time", 51}});
    EXPECT_EQ(text_of("NewRoul_Timer.txt"), "0");
    advance(1s);
    EXPECT_EQ(text_of("NewRoul_Timer.txt"), "61");
    EXPECT_EQ(frame_of("NewRoul_Timer"), 60);
}

TEST_F(European, ShowsTenResultsOnChipsOfTheirColour)
{
    sit_down({{"roulette_history", QJsonArray{0, "32", 15, QJsonValue(), 37, "x", 1, 2, 3, 4, 5}}});
    QStringList shown;
    for (int slot = 0; slot < 10; ++slot) {
        const QString chip = "Roulhst_" + QString::number(slot);
        shown.append(text_of(chip + ".txt") + '@' + QString::number(frame_of(chip)));
    }
    // Frame 3 is for zero, 2 for red, and 1 for black and for whatever is no number of this wheel:
    // a null, 37 or "x". Numbers sent as strings are coloured like the others, and the eleventh
    // entry has no slot here.
    EXPECT_THAT(shown, ElementsAre("0@3", "32@2", "15@1", "@1", "37@1", "x@1", "1@2", "2@1", "3@2", "4@1"));
}

} // namespace
} // namespace orvanto
