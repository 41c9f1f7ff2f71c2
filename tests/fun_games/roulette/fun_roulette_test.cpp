/*
 * Plays the double zero roulette and checks what sets it apart: shares sent with the bet, its own
 * spelling of double zero, the two cancel buttons, the result tips and a take that clears the
 * board before its reply. Most tests seat the player with sit_down_to_stake, because the first
 * press on this table stakes nothing. The chips, balance and texts are then compared after each
 * press or reply.
 */
#include "tests/fun_games/roulette/roulette_player.h"

#include "platform/stage/text.h"

namespace orvanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FunRoulette : public testing::Test, public RoulettePlayer {
protected:
    FunRoulette()
        : RoulettePlayer(fun_roulette_game)
    {
    }

    // Leaves a win of 36 * 10 = 360 waiting to be taken, with the winning stake still known to the
    // game.
    void win_on_seventeen()
    {
        sit_down_to_stake();
        stake(10, {"pt17"});
        have_bet_accepted();
        play_out({{"winNumber", 17}, {"winAmount", 360}});
    }
};

TEST_F(FunRoulette, SendsItsSharesAndReturnsButNoUserIdWithTheBet)
{
    sit_down_to_stake();
    EXPECT_EQ(server.only_request("/api/start").post().form, "uid=17&game_id=16&phpsessionid=");
    stake(10, {"red"});
    stake(1, {"split_0_37"});
    stake(5, {"pt17"});
    click("roulette_bet_ok_btn");

    const Request bet = server.only_request("/api/bet");
    EXPECT_THAT(bet.field_names(), ElementsAre("game_id", "dev", "bet_values", "fixed_bet_values",
                                               "roulette_win_values", "current_balance", "total_bet", "game_play"));
    // Red returns 20 on its 18 numbers, the split 1 * 36 / 2 = 18 on both zeros, and 17, a black
    // number, 5 * 36 = 180. The list runs from 0 to 37, so double zero comes last.
    EXPECT_EQ(bet.field("roulette_win_values"),
              "18,20,0,20,0,20,0,20,0,20,0,0,20,0,20,0,20,180,20,20,0,20,0,20,0,20,0,20,0,0,20,0,20,0,20,0,20,18");
    const QString shares = bet.field("fixed_bet_values");
    // The shares are stake over numbers covered, as quoted strings: 1 / 2 = 0.50 on both zeros, 10
    // / 18 = 0.56 on 1 and 36, and nothing on 2.
    EXPECT_TRUE(shares.startsWith(R"(["0.50","0.56","0.00",)") && shares.endsWith(R"(,"0.56","0.50"])")) << shares;
    EXPECT_EQ(split(shares).size(), 38);
    EXPECT_EQ(bet.field("current_balance"), "984");
    EXPECT_EQ(bet.field("game_play"), "7");
}

TEST_F(FunRoulette, LeavesOnAnyRefusedResult)
{
    // With 56 seconds gone only 4 are left, so the result is asked for without the test having to
    // advance the clock.
    sit_down({{"roulette_time", 56}});
    const Request win = server.only_request("/api/win");
    EXPECT_EQ(win.post().form, "uid=17&game_id=16&dev=2");
    win.reply({{"status", false}, {"msg", "Later"}});
    EXPECT_EQ(screen(), "lobby");
}

TEST_F(FunRoulette, ReadsTheStakesOnDoubleZeroUnderTheirOwnSpelling)
{
    sit_down({{"roulette_total_bet", 10},
              {"pt00_value", 1},
              {"split_2_00_value", 2},
              {"split_3_00_value", 3},
              {"split_0_00_value", 4},
              {"pt37_value", 99}});
    // The keys spell double zero as 00 while the spots are named with 37. A key spelt pt37_value
    // is ignored, or its 99 would show here. The order is the board's: the split of both zeros
    // comes after those with 2 and 3.
    EXPECT_THAT(chips(), ElementsAre("pt37=1", "split_2_37=2", "split_3_37=3", "split_0_37=4"));
}

TEST_F(FunRoulette, TheZeroGameStakesTheSplitOfBothZeros)
{
    // No first press is needed here: the racetrack's buttons stake at once, even though the table
    // has not been pressed yet.
    sit_down();
    click("Btn_neighbour");
    click("nb_zerospiel");
    EXPECT_THAT(chips(), ElementsAre("pt26=1", "split_0_37=1", "split_32_35=1", "split_12_15=1"));
}

TEST_F(FunRoulette, ColoursItsHistoryAndKeepsASlotThatHasNoEntry)
{
    const auto strip = [this] {
        QStringList slots;
        for (int slot = 0; slot < 5; ++slot) {
            // The cast to a reference throws if the control is no Text, so a wrong control cannot
            // pass unnoticed.
            const auto& text = dynamic_cast<const Text&>(control("hst_" + QString::number(slot)));
            slots.append(text.text() + text.colour().name());
        }
        return slots;
    };
    sit_down({{"roulette_history", QJsonArray{1, 1, 1, 1, 3, 5}}});
    play_out({{"winNumber", 17}, {"history", QJsonArray{"37", 0, "12", 17}}});
    // The new history has four entries, so the fifth slot keeps the 3 of the start reply. 37 is
    // written as 00; zeros are green, red numbers red and black ones white.
    EXPECT_THAT(strip(), ElementsAre("00#00cc00", "0#00cc00", "12#ff0000", "17#ffffff", "3#ff0000"));
}

TEST_F(FunRoulette, SaysWhetherAPressWasPaidForAndForgivesAnEarlySlide)
{
    sit_down_to_stake({{"credit", 3}});
    press("pt1");
    EXPECT_EQ(info(), "You Can Either Make Bet Or Press BETOK Button");
    move_away();
    advance(1s);
    release();
    // The slide right after the press does not end the hold, which goes on until the credit of 3
    // is spent. That leaves nothing for pt2.
    EXPECT_THAT(chips(), ElementsAre("pt1=3"));

    click("pt2");
    EXPECT_EQ(info(), "Score Insufficient");
}

TEST_F(FunRoulette, CancelsTheSpotLastPressedByHandOrEverything)
{
    sit_down_to_stake();
    stake(5, {"red", "pt26"});
    click("Btn_neighbour");
    click("nb0");
    click("roulette_cancel_spc");
    // The racetrack put 5 more on pt26, making 10, but does not count as a press by hand. The
    // cancel therefore picks pt26 and gives back all 10, which leaves 25 staked and 975 in the
    // balance.
    EXPECT_THAT(chips(), ElementsAre("pt0=5", "pt3=5", "pt15=5", "pt32=5", "red=5"));
    EXPECT_EQ(balance(), "975.00");

    press("roulette_cancel_bet");
    EXPECT_EQ(frame_of("roulette_cancel_bet"), 6);
    release();
    EXPECT_EQ(frame_of("roulette_cancel_bet"), 1);
    EXPECT_THAT(chips(), IsEmpty());
    EXPECT_EQ(total(), "0");
    EXPECT_EQ(balance(), "1000.00");
    EXPECT_FALSE(is_lit("bet_ok_btn"));
}

TEST_F(FunRoulette, TheCancelsNeitherRefundNorOpenBettingWhileItIsClosed)
{
    sit_down_to_stake();
    // The clicks are tried twice, during a spin and after a bet was sent but not yet answered. A
    // press on pt2 is included because it would stake if a cancel had opened betting again.
    const auto try_cancels = [this] {
        for (const char* name : {"roulette_cancel_spc", "roulette_cancel_bet", "pt2"})
            click(name);
        EXPECT_FALSE(is_shown("Btn_neighbour"));
    };
    start_spin({{"winNumber", 3}});
    advance(2s);
    try_cancels();
    advance(3s);
    click("pt1");
    click("roulette_bet_ok_btn");
    try_cancels();
    EXPECT_THAT(chips(), ElementsAre("pt1=1"));
}

TEST_F(FunRoulette, MarksTheResultWithItsOwnTipUntilTheNextStakeOrTheClose)
{
    sit_down_to_stake();
    play_out({{"winNumber", 37}});
    // 37 is marked by tip_0 and 8 by tip, each placed on its number's spot. The first is left to
    // vanish when betting closes, the second is removed by a stake.
    EXPECT_TRUE(is_shown("roulette_table.tip_0"));
    EXPECT_FALSE(is_shown("roulette_table.tip"));
    EXPECT_EQ(control("tip_0").position(), control("pt37").position());
    advance(47s);
    EXPECT_FALSE(is_shown("tip_0"));

    play_out({{"winNumber", 8}});
    EXPECT_TRUE(is_shown("tip"));
    EXPECT_EQ(control("tip").position(), control("pt8").position());
    click("pt8");
    EXPECT_FALSE(is_shown("tip"));
}

TEST_F(FunRoulette, ATakeClearsTheBoardAtOnceAndAFailedOneBringsTheStakesBack)
{
    win_on_seventeen();
    click("roulette_take_btn");
    EXPECT_THAT(chips(), IsEmpty());
    EXPECT_EQ(info(), " You Can Either Make Bet Or Press BETOK Button");
    server.only_request("/api/take").reply({{"status", false}});
    // The chips were already gone when the refusal came, so the game has to hold on to the stakes
    // until the take is answered.
    EXPECT_THAT(chips(), ElementsAre("pt17=10"));

    click("roulette_take_btn");
    answer_take(1350, 37);
    EXPECT_TRUE(is_ball_on(37));
    EXPECT_FALSE(is_shown("tip"));
    click("roulette_previous_btn");
    EXPECT_THAT(chips(), ElementsAre("pt17=10"));
    // The reply sets the balance to 1350, which is 1000 - 10 + 360, and the restored bet takes 10
    // from it.
    EXPECT_EQ(balance(), "1340.00");
}

TEST_F(FunRoulette, APreviousBetThatTheBalanceDoesNotCoverOnlyPutsItsButtonAway)
{
    win_on_seventeen();
    click("roulette_take_btn");
    // A balance of 9 is one short of the previous bet of 10, so nothing is staked, not even in
    // part, and the balance stays at 9.
    answer_take(9, 17);
    click("roulette_previous_btn");
    EXPECT_THAT(chips(), IsEmpty());
    EXPECT_FALSE(is_shown("roulette_previous_btn"));
    EXPECT_EQ(session().game_balance, 9);
}

} // namespace
} // namespace orvanto
