/*
 * Plays the triple chance game through its controls and checks stakes, totals, balance and picture
 * frames. A board is zoomed by a press before it takes chips, and a hundred is chosen for the
 * triple board, whose spots then stand for three-digit numbers. Stakes are read for the hundred on
 * show, while the total covers all hundreds and boards. The chip in hand is 2 until another is
 * pressed.
 */
#include "tests/fun_games/triple_chance/fixture.h"

namespace orvanto {
namespace {

TEST_F(TripleChance, TakesStakesOnlyWhileABoardIsZoomed)
{
    enter_with(65);
    EXPECT_EQ(info(), "Please Bet to Start Game . Minimum Bet = 5");
    EXPECT_TRUE(is_shown("double_window.invitation"));
    click("double_window.point_7");
    EXPECT_EQ(total(), "0");
    EXPECT_FALSE(is_shown("double_window.invitation"));

    // The press that zooms a second board stakes as well.
    click_all({"double_window.point_7", "tripple_window.point_9"});
    EXPECT_EQ(shown_stakes(), (Staked{{"07", 2}, {"009", 2}}));
    EXPECT_TRUE(is_shown("tripple_base.tripple_click"));
    // With the triple board zoomed, this press still stakes 2 on 07 but does not zoom. The press
    // after the zoom-out zooms without staking, hence 4 on 07 and not 6.
    click("double_window.point_7");
    EXPECT_FALSE(is_shown("double_window.tripple_click")) << "a board is zoomed once until the next zoom-out";

    click_all({"tripple_base.tripple_click", "double_window.point_7"});
    EXPECT_TRUE(is_shown("double_window.tripple_click"));
    EXPECT_EQ(shown_stakes(), (Staked{{"07", 4}, {"009", 2}}));

    // Betting has closed: the board is back at its plain size, and the two presses neither zoom
    // nor stake, so the total stays 4 + 2.
    await_clock("00:10");
    click_all({"double_window.point_7", "double_window.point_7"});
    EXPECT_EQ(control("double_window").scale(), QSizeF(1, 1));
    EXPECT_EQ(total(), "6");
}

TEST_F(TripleChance, EachZoomPlacesItsBoardAndLeavesTheControlsInReach)
{
    struct Case {
        QString board;
        QPointF position;
        QSizeF scale;
        QPointF clock;
    };
    enter_with(65);
    // The boards are zoomed one after another with no zoom-out between. The single board comes
    // last because its cancel button must stay hidden until its own zoom.
    for (const Case& zoom : {Case{"tripple_base", {700, 300}, {1.56, 1.44}, {1150, 290}},
                             Case{"double_window", {690, 300}, {1.56, 1.44}, {220, 290}},
                             Case{"single_base", {685, 560}, {2.05, 2.08}, {220, 290}}}) {
        SCOPED_TRACE(zoom.board);
        EXPECT_FALSE(is_shown("single_base.tripple_cancel_bet"));
        click(zoom.board + ".invitation");
        EXPECT_EQ(control(zoom.board).position(), zoom.position);
        EXPECT_EQ(control(zoom.board).scale(), zoom.scale);
        EXPECT_EQ(control("time_blink").position(), zoom.clock);
        // The clock is last but one among the scene's children, so a single child comes after it.
        EXPECT_EQ(std::next(stage.scene().children().rbegin())->get(), &control("time_blink"));
        for (const char* path :
             {"tripple_fun_coin_2", "tripple_fun_coin_5000", "tripple_bet_ok_btn", "tripple_exit_btn"})
            EXPECT_NO_THROW(hover(path));
    }
    EXPECT_TRUE(is_shown("single_base.tripple_cancel_bet"));

    // One zoom-out puts all three boards and the clock back in place, whichever boards were zoomed
    // before.
    click("single_base.tripple_click");
    EXPECT_EQ(control("single_base").position(), QPointF(685, 575));
    EXPECT_EQ(control("double_window").position(), QPointF(205, 368));
    EXPECT_EQ(control("tripple_base").position(), QPointF(1170, 368));
    EXPECT_EQ(control("time_blink").position(), QPointF(690, 140));
    EXPECT_FALSE(is_shown("single_base.tripple_cancel_spc"));
}

TEST_F(TripleChance, AHeldSpotFillsUpToItsBoardsLimit)
{
    struct Case {
        QString board;
        QString spot;
        QString chip;
    };
    enter_with(100, 99999);
    // Two seconds are more than each spot needs: 5 chips of 1000, 2 of 500 and 4 of 25 reach the
    // limits.
    for (const Case& hold :
         {Case{"single_base", "single_3", "1000"}, Case{"double_window", "double_window.point_3", "500"},
          Case{"tripple_base", "tripple_window.point_3", "25"}}) {
        click_all({hold.board, "tripple_fun_coin_" + hold.chip});
        press(hold.spot);
        advance(2s);
        release();
        click(hold.board + ".tripple_click");
    }
    // The chip of 25 is still in hand and goes on 903. Hundred 0 is then shown again, so 903
    // appears in the total alone: 5000 + 1000 + 100 + 25.
    click_all({"tripple_select_9", "tripple_window.point_3", "tripple_select_0"});
    EXPECT_EQ(shown_stakes(), (Staked{{"3", 5000}, {"03", 1000}, {"003", 100}}));
    EXPECT_EQ(total(), "6125") << "903 has a limit of its own";
}

TEST_F(TripleChance, AHoldRepeatsInSilenceUntilItsPressEndsOrLeavesOrBettingCloses)
{
    enter_with(16);
    click("double_window");
    const std::vector<Task> endings{[&] { release(); }, [&] { hover("double_window.point_1"); },
                                    [&] { stage.cancel_press(); }};
    for (const Task& end_hold : endings) {
        const double before = total().toDouble();
        press("double_window.point_0");
        advance(330ms);
        end_hold();
        advance(670ms);
        // Four chips of 2 land within the 330 ms and none in the 670 ms after the hold has ended.
        // The sound counts once for each press, not for each chip.
        EXPECT_EQ(total().toDouble() - before, 8);
    }
    EXPECT_EQ(sounds.count("bet_sound"), 3);
    EXPECT_EQ(info(), "you can either make a bet or press BETOK Button");

    // Three holds of a second each leave 13 seconds, so the row is pressed 50 ms before betting
    // closes at 10. Its ten spots add 20 to the 24, and the close stops the hold before it can
    // repeat.
    advance(2950ms);
    press("double_window.tripple_row_2");
    advance(2s);
    EXPECT_EQ(total(), "44");
    EXPECT_EQ(server.only_request("/api/bet").field("total_bet"), "44");
    EXPECT_EQ(sounds.count("bet_sound"), 3);
}

TEST_F(TripleChance, AGroupStakesInOrderAsFarAsLimitsAndBalanceAllow)
{
    enter_with(100, 500);
    // 413 already holds its limit of 100, so the column passes over it and spends the remaining
    // 400 on 403, 423, 433 and 443. The column still lights up, though the rest of its spots got
    // nothing.
    click_all({"tripple_base", "tripple_select_4", "tripple_fun_coin_100", "tripple_window.point_13",
               "tripple_window.tripple_column_3"});
    EXPECT_EQ(shown_stakes(), (Staked{{"403", 100}, {"413", 100}, {"423", 100}, {"433", 100}, {"443", 100}}));
    EXPECT_EQ(frame_of("tripple_window.tripple_column_3"), 2);
    EXPECT_EQ(balance(), "0.00");
}

TEST_F(TripleChance, TheLastChipGoesOnAHundredButNotOnARowOrColumn)
{
    enter_with(100, 2);
    // The balance covers exactly one chip. A row or column is then refused outright and stays
    // unlit, while the hundred lays that chip on its first spot.
    click_all({"tripple_base", "tripple_window.tripple_row_5", "tripple_window.tripple_column_5"});
    EXPECT_EQ(total(), "0");
    EXPECT_EQ(frame_of("tripple_window.tripple_row_5"), 1);
    click("hundred");
    EXPECT_EQ(shown_stakes(), (Staked{{"000", 2}}));
}

TEST_F(TripleChance, CancelLastTakesBackAllOnTheLastGroupOnce)
{
    enter_with(100);
    // 2 on 35, 2 on 45 and the row twice over its ten spots make 44. Cancelling clears the row's
    // spots entirely, with the 2 placed on 35 alone, and leaves 45. The second cancel finds no
    // group to undo.
    click_all({"double_window", "double_window.point_35", "double_window.point_45", "double_window.tripple_row_3",
               "double_window.tripple_row_3"});
    EXPECT_EQ(total(), "44");
    click("tripple_base.tripple_cancel_spc");
    EXPECT_EQ(shown_stakes(), (Staked{{"45", 2}}));
    EXPECT_EQ(frame_of("double_window.tripple_row_3"), 1);
    click("tripple_base.tripple_cancel_spc");
    EXPECT_EQ(balance(), "998.00");
}

TEST_F(TripleChance, CancelLastActsOnTheHundredOnShow)
{
    enter_with(100);
    // The hundred lays 2 on each of 100 spots. Cancelling while 6 is on show finds nothing but
    // still uses up the remembered group, so the second cancel does nothing either.
    click_all({"tripple_base", "tripple_select_2", "hundred", "tripple_select_6", "tripple_base.tripple_cancel_spc",
               "tripple_select_2", "tripple_base.tripple_cancel_spc"});
    EXPECT_EQ(total(), "200") << "the group was used up on the empty hundred";

    // 207 now holds 4 and the total is 202. The cancel on the empty 607 keeps the spot remembered,
    // so the next one takes all 4 from 207 and leaves 198.
    click_all({"tripple_window.point_7", "tripple_select_6", "tripple_base.tripple_cancel_spc", "tripple_select_2",
               "tripple_base.tripple_cancel_spc"});
    EXPECT_EQ(total(), "198") << "a single spot stays remembered while it is found empty";
}

TEST_F(TripleChance, CancelAllClearsItsOwnBoardInEveryHundred)
{
    enter_with(100);
    // Before the cancel the total is 24: 2 on single 1, 20 on the row in hundred 1 and 2 on 899.
    // Hundred 5 is on show and empty, yet the stakes in 1 and 8 go too, and 5 stays on show.
    click_all({"single_base", "single_1", "tripple_select_1", "tripple_window.tripple_row_0", "tripple_select_8",
               "tripple_window.point_99", "tripple_select_5", "tripple_base.tripple_cancel_bet"});
    EXPECT_EQ(total(), "2");
    EXPECT_EQ(shown_stakes(), (Staked{{"1", 2}}));
    EXPECT_EQ(frame_of("tripple_window.tripple_row_0"), 1);
    EXPECT_EQ(text_of("tripple_window.point_7.no_txt"), "507");
    EXPECT_TRUE(is_shown("blue_line"));
    EXPECT_FALSE(is_shown("pink_line"));

    click("single_base.tripple_cancel_bet");
    EXPECT_EQ(balance(), "1000.00");
    EXPECT_EQ(frame_of("tripple_bet_ok_btn"), 1);
}

} // namespace
} // namespace orvanto
