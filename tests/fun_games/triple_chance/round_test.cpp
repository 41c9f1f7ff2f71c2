/*
 * Plays whole rounds of the triple chance by pressing controls, moving a simulated clock and
 * answering each server request by hand, then compares the boards, the balance and the requests
 * sent. The clock sets the order: unsent stakes go out at 10 seconds left, the result is asked for
 * at 5, and the wheels turn from 0 while the next round already counts down. Fixtures bring a
 * round to a chosen point, and a test that keeps a Request can answer it rounds later. The last
 * test uses the practice books instead of handwritten replies.
 */
#include "tests/fun_games/triple_chance/fixture.h"

namespace orvanto {
namespace {

// 2 on 5, 5 on 05, 10 on 305 and 10 on 999.
const QStringList stakes_on_305{"single_base",
                                "single_5",
                                "tripple_fun_coin_5",
                                "double_window.point_5",
                                "tripple_fun_coin_10",
                                "tripple_select_3",
                                "tripple_window.point_5",
                                "tripple_select_9",
                                "tripple_window.point_99"};
// A result is weighed on three boards at once: 305 hits 5 for 2 * 9 = 18, 05 for 5 * 90 = 450 and
// 305 for 10 * 900 = 9000, together 9468. The 10 on 999 pays nothing.
constexpr Points win_on_305 = 2 * 9 + 5 * 90 + 10 * 900;

// Leaves 27 points staked and their bet in flight, so that each test begins by choosing the
// server's verdict.
class StakedTripleChance : public TripleChance {
protected:
    StakedTripleChance()
    {
        // With 25 seconds left the OK button sends the bet well before the clock would do so at
        // 10.
        enter_with(25, 1000, {{"game_play", 41}});
        click_all(stakes_on_305);
        click("tripple_bet_ok_btn");
    }

    // The verdict is a JSON value because the server answers with either the boolean true or a
    // word such as "fail" or "expired".
    void answer_bet(const QJsonValue& status) { server.last_request("/api/bet").reply({{"status", status}}); }
};

TEST_F(StakedTripleChance, SendsTwelveListsInWireOrder)
{
    // sent_stakes() reads one list of 10 and eleven lists of 100, and a spot's place in its list
    // is its number. The hundred comes from the field's name, so 305 is entry 5 of bet_tripple3.
    const Request bet = server.only_request("/api/bet");
    EXPECT_EQ(sent_stakes(bet), (Staked{{"5", 2}, {"05", 5}, {"305", 10}, {"999", 10}}));
    // The twelve lists and the six plain fields make 18, so an extra or a missing field fails here
    // even if no value below is wrong.
    EXPECT_EQ(bet.field_names().size(), 18);
    // The balance that is sent already lacks the stakes: 1000 - 27 = 973.
    const std::map<QString, QString> fields{{"game_id", "17"},
                                            {"uid", "17"},
                                            {"dev", "2"},
                                            {"total_bet", "27"},
                                            {"game_play", "41"},
                                            {"current_balance", "973"},
                                            {"bet_single", "0,0,0,0,0,2,0,0,0,0"}};
    for (const auto& [name, value] : fields)
        EXPECT_EQ(bet.field(name), value) << name;
}

TEST_F(StakedTripleChance, AFailedBetIsSentAgainLessWhatWasCancelled)
{
    // A cancel must not touch stakes whose bet awaits its verdict, or the boards would differ from
    // what the server may be about to accept.
    click("tripple_base.tripple_cancel_bet");
    EXPECT_EQ(total(), "27") << "not while it is in flight";
    answer_bet("fail");
    EXPECT_EQ(info(), "Your Bet not Accepted");
    // After the refusal the stakes are free again. Cancelling the triple board takes away both 305
    // and 999, not just the hundred on show, and leaves 2 + 5 = 7 to send.
    click_all({"tripple_base.tripple_cancel_bet", "tripple_bet_ok_btn"});
    EXPECT_EQ(sent_stakes(server.last_request("/api/bet")), (Staked{{"5", 2}, {"05", 5}}));

    answer_bet("fail");
    click("double_window.tripple_cancel_bet");
    // This time nobody presses OK: the clock sends what is left when it reaches 10 seconds, which
    // makes the third bet.
    await_clock("00:10");
    ASSERT_EQ(server.count("/api/bet"), 3);
    EXPECT_EQ(sent_stakes(server.last_request("/api/bet")), (Staked{{"5", 2}}));
    EXPECT_EQ(server.last_request("/api/bet").field("total_bet"), "2");
    EXPECT_EQ(info(), "Bet Time Over");
}

TEST_F(StakedTripleChance, ACancelledPreviousBetDoesNotComeBackUnpaid)
{
    answer_bet(true);
    // The result 111 hits none of the four spots, so the 27 points are lost and the balance stays
    // at 973.
    play_round(111);
    click("tripple_previous_btn");
    // Pressing the button also puts the old result away, arrow included.
    EXPECT_FALSE(is_shown("wheel_arrow"));
    // The triple board is read for one hundred only, and here that is neither 3 nor 9. The balance
    // shows that all four stakes were placed again: 973 - 27 = 946.
    EXPECT_EQ(shown_stakes(), (Staked{{"5", 2}, {"05", 5}}));
    EXPECT_EQ(balance(), "946.00");

    click_all({"tripple_base.tripple_cancel_bet", "double_window.tripple_cancel_bet", "single_base.invitation",
               "single_base.tripple_cancel_bet"});
    // With every board emptied the clock has nothing to send at 10 seconds, so the count stays at
    // the first round's bet.
    await_clock("00:10");
    EXPECT_EQ(shown_stakes(), Staked{});
    EXPECT_EQ(server.count("/api/bet"), 1);

    // Goes through a round whose draw would have hit the cancelled stakes. It is answered with no
    // win, which fits because nothing was staked.
    play_round(305);
    click_all({"single_base", "single_0", "tripple_bet_ok_btn"});
    // Only the new stake is sent, 10 because that coin is still chosen. 973 - 10 = 963 also proves
    // that the cancelled 27 came back exactly once.
    EXPECT_EQ(sent_stakes(server.last_request("/api/bet")), (Staked{{"0", 10}}));
    EXPECT_EQ(balance(), "963.00");
}

TEST_F(StakedTripleChance, AnUnreadableBetReplyLeavesAndTheBetIsNotSentAgain)
{
    server.only_request("/api/bet").reply_with_text("<html>");
    EXPECT_EQ(screen(), "lobby");
    // 30 seconds carry the time past the moment at which the running clock would have sent unsent
    // stakes. A second bet here could charge the player twice.
    advance(30s);
    EXPECT_EQ(server.count("/api/bet"), 1);
}

TEST_F(StakedTripleChance, AnExpiredBetLeavesWithoutARefund)
{
    answer_bet("expired");
    EXPECT_EQ(screen(), "lobby");
    // The 27 points stay deducted, unlike after "fail", where the stakes return to the player's
    // hands.
    EXPECT_EQ(session().game_balance, 973);
}

TEST_F(StakedTripleChance, LeavesOnAWinThatItsStakesDoNotBearOut)
{
    answer_bet(true);
    await_clock("00:05");
    // On 205 the stakes earn 18 on 5 and 450 on 05, which is 468. The reply claims 9468, the sum
    // for 305, and a claim that does not match ends the visit.
    server.only_request("/api/win").reply({{"status", true}, {"winNumber", 205}, {"winAmount", win_on_305}});
    EXPECT_EQ(screen(), "lobby");
}

TEST_F(StakedTripleChance, AWinIsMarkedOnAllBoardsUntilItIsTaken)
{
    answer_bet(true);
    // play_round() goes 9 seconds past zero, so the spin is over and the win is on show when the
    // checks begin.
    play_round(305, win_on_305);
    EXPECT_EQ(text_of("score_box.tripple_total_won_txt"), "9468");
    click("single_base");
    EXPECT_EQ(marked_numbers(), (QStringList{"05", "305", "5"}));
    EXPECT_EQ(frame_of("tripple_select_3"), 2);
    EXPECT_EQ(frame_of("tripple_window.point_5"), 3);

    click("tripple_take_btn");
    // The press hides the result before the server has answered. An unreadable answer must bring
    // it back, since otherwise the win could not be taken a second time.
    EXPECT_FALSE(is_shown("wheel_arrow"));
    server.last_request("/api/take").reply_with_text("<html>");
    EXPECT_TRUE(is_shown("wheel_arrow")) << "the win is still untaken";

    click("tripple_take_btn");
    // 973 + 9468 = 10441. The reply also names a result of its own, 402, to which the wheels are
    // set without a spin.
    server.last_request("/api/take").reply({{"status", true}, {"balance", 10441}, {"winNumber", 402}});
    EXPECT_EQ(info(), "Game Over Press Prev Bet Button Or Make bet.");
    EXPECT_EQ(marked_numbers(), QStringList{});
    EXPECT_EQ(shown_stakes(), Staked{});
    // A digit stands at -36 degrees times its value: 4 gives -144 on the first wheel and 2 gives
    // -72 on the third.
    EXPECT_EQ(control("tripple_wheel1").rotation(), -144);
    EXPECT_EQ(control("tripple_wheel3").rotation(), -72);
}

TEST_F(TripleChance, ALostResultStaysMarkedUntilTheFirstPress)
{
    enter_with(6);
    play_round(740);
    // The marks show the drawn number and not a stake: 740 lights 0, 40 and 740 although nothing
    // was bet.
    EXPECT_EQ(marked_numbers(), (QStringList{"0", "40", "740"}));
    click("tripple_fun_coin_5");
    EXPECT_EQ(marked_numbers(), QStringList{});
    // The first press also returns the triple board from hundred 7 to hundred 0, so its spot 40
    // reads 040 again.
    EXPECT_EQ(text_of("tripple_window.point_40.no_txt"), "040");

    // The same spot takes a stake for whichever hundred is chosen, here 2, which makes it 240.
    click_all({"tripple_select_2", "tripple_window.point_40"});
    EXPECT_EQ(shown_stakes(), (Staked{{"240", 5}}));
}

TEST_F(TripleChance, EntryShowsTheStakesAndHistoriesThatTheServerHolds)
{
    // A place in a list is a number: entry 1 of the singles is 1, entry 2 of the doubles is 02,
    // and entry 3 of tripple_bets7 is 703. Amounts may come as numbers or as strings, and 2 + 4 +
    // 10 make the total of 16.
    enter_with(120, 1000,
               {{"tripple_total_bet", "16"},
                {"single_bets", QJsonArray{0, 2}},
                {"double_bets", QJsonArray{0, 0, "4"}},
                {"tripple_bets7", QJsonArray{0, 0, 0, 10}},
                {"tripple_history_singles", QJsonArray{7, 5}},
                {"tripple_history_doubles", QJsonArray{7, 45, 99}},
                {"tripple_history_tripples", QJsonArray{"7", 345, 999}}});
    EXPECT_EQ(text_of("time_blink.tripple_time_txt"), "02:00");
    // Stakes that the server already holds are settled: neither the cancel nor the coin press has
    // an effect, and the coin of 2 stays chosen.
    click_all({"tripple_select_7", "tripple_base.tripple_cancel_bet", "tripple_fun_coin_5"});
    EXPECT_EQ(shown_stakes(), (Staked{{"1", 2}, {"02", 4}, {"703", 10}}));
    EXPECT_EQ(frame_of("tripple_fun_coin_2"), 2);

    QStringList slots;
    for (const QString board : {"single", "double", "tripple"})
        slots << text_of(board + "_hst_0") << text_of(board + "_hst_1") << text_of(board + "_hst_2");
    // The singles decide which slots are filled. They have two entries, so the 99 and the 999 in
    // third place are not shown. Doubles are padded to two digits and triples to three.
    EXPECT_EQ(slots, (QStringList{"7", "5", "", "07", "45", "", "007", "345", ""}));
}

TEST_F(TripleChance, AHistorySlotWithoutASingleKeepsWhatItShowed)
{
    enter_with(40, 1000,
               {{"tripple_won_amount", 18},
                {"tripple_history_singles", QJsonArray{1, 2}},
                {"tripple_history_doubles", QJsonArray{11, 22}}});
    click("tripple_take_btn");
    server.last_request("/api/take")
        .reply({{"status", true},
                {"balance", 1018},
                {"winNumber", 44},
                {"tripple_history_singles", QJsonArray{QJsonValue::Null, 4}},
                {"tripple_history_doubles", QJsonArray{33, 44}}});
    // Slot 0 gets no single, so it keeps 1 and 11 and the new double 33 is passed over. Slot 1 is
    // updated as usual, which shows that the gap does not stop the rest.
    EXPECT_EQ((QStringList{text_of("single_hst_0"), text_of("double_hst_0"), text_of("double_hst_1")}),
              (QStringList{"1", "11", "44"}));
}

TEST_F(TripleChance, EntryWithAnUntakenWinShowsItsResult)
{
    // No result is answered in this test: the number that is shown at zero comes from the start
    // reply, padded from 47 to 047.
    enter_with(12, 1000, {{"tripple_won_amount", 90}, {"tripple_win_position", 47}});
    await_clock("00:00");
    EXPECT_EQ(info(), "Please Take the Winning Points");
    EXPECT_TRUE(is_shown("wheel_arrow"));
    EXPECT_EQ(text_of("main_txt"), "047");
    EXPECT_EQ(marked_numbers(), (QStringList{"047", "47", "7"}));
}

TEST_F(TripleChance, CatchesUpWithTheServerUnlessThatWouldSkipTheClosingOfBetting)
{
    struct Case {
        int server_seconds;
        QString next_tick; // empty where the game is left
    };
    // Each reply arrives at 00:30. 60 means 60 seconds left, and the clock does not go back. 92
    // means 28 left, so the next tick is 27. 109 means 11 left, so the tick to 10 still closes the
    // betting. From 110 on that tick would be skipped, and the game is left instead.
    for (const Case& reply : {Case{60, "00:29"}, Case{92, "00:27"}, Case{109, "00:10"}, Case{110, ""}, Case{120, ""}}) {
        SCOPED_TRACE(reply.server_seconds);
        enter_with(31);
        click_all({"single_base", "single_0"});
        advance(1s);
        server.last_request("/api/time").reply({{"seconds", reply.server_seconds}});
        if (reply.next_tick.isEmpty()) {
            ASSERT_EQ(screen(), "lobby");
            // The 2 points on 0 were never sent, so leaving gives them back.
            EXPECT_EQ(session().game_balance, 1000);
            continue;
        }
        advance(1s);
        EXPECT_EQ(text_of("tripple_time_txt"), reply.next_tick);
        click("tripple_exit_btn");
    }
    // Only the case of 109 reaches the tick at 10 seconds, so its stake is the one bet sent in all
    // five visits.
    EXPECT_EQ(server.count("/api/bet"), 1);
}

TEST_F(TripleChance, ACatchUpAfterTheCloseLeavesTheGameIfNoSecondIsLeftToCount)
{
    // Once betting is closed a jump may land anywhere above zero: 119 leaves 1 second and the game
    // goes on, while 120 leaves none and the game is left.
    for (const int server_seconds : {119, 120}) {
        SCOPED_TRACE(server_seconds);
        enter_with(31);
        await_clock("00:03");
        server.last_request("/api/time").reply({{"seconds", server_seconds}});
        ASSERT_EQ(screen(), server_seconds == 120 ? "lobby" : "triple_chance");
        if (screen() != "lobby")
            click("tripple_exit_btn");
    }
}

// 2 on 5, refused with "fail" when the clock sends it.
class RefusedTripleChance : public TripleChance {
protected:
    // Stops at 10 seconds left, after the refusal. The stake stays on the board, but this round
    // can no longer take it.
    RefusedTripleChance()
    {
        enter_with(15, 1000, {{"game_play", 41}});
        click_all({"single_base", "single_5"});
        await_clock("00:10");
        server.only_request("/api/bet").reply({{"status", "fail"}});
    }
};

TEST_F(RefusedTripleChance, KeepsRefusedStakesForTheNextRoundAndSendsNothingDuringTheSpin)
{
    draw(7);
    // The next round counts down during the spin, so at 01:58 the wheels have turned for 2
    // seconds.
    await_clock("01:58");
    ASSERT_FALSE(is_shown("wheel_arrow")) << "the wheels still turn";
    click("tripple_bet_ok_btn");
    EXPECT_EQ(server.count("/api/bet"), 1) << "not while the wheels turn";

    advance(9s);
    click("tripple_bet_ok_btn");
    ASSERT_EQ(server.count("/api/bet"), 2);
    EXPECT_EQ(sent_stakes(server.last_request("/api/bet")), (Staked{{"5", 2}}));
    // The kept stake belongs to the round that accepts it, so the number moves on from 41 to 42.
    EXPECT_EQ(server.last_request("/api/bet").field("game_play"), "42");
}

TEST_F(RefusedTripleChance, TheWinCheckCountsNoRefusedStake)
{
    // 5 would pay 2 * 9 = 18 on the stake that is still on the board. The reply says 0, which only
    // fits if the refused stake is not counted.
    draw(5);
    EXPECT_EQ(screen(), "triple_chance");
}

TEST_F(RefusedTripleChance, SendsNothingAtTheCloseOfARoundThatNeverTookBets)
{
    // The result request stays unanswered. These 10 seconds end the round, and the next 110 lead
    // to 10 seconds left in the following one, where the kept stake would go out if that round had
    // opened for bets.
    advance(10s);
    advance(110s);
    EXPECT_EQ(server.count("/api/bet"), 1);
}

TEST_F(TripleChance, ALateFailGivesTheStakeBackAndLeavesTheNextBetsVerdictOnShow)
{
    // 1022.07 and 2 make 1024.0700000000002 in plain doubles.
    enter_with(12, 1026.07);
    click_all({"single_base", "single_5"});
    await_clock("00:10");
    // Keeps the first bet's request, because last_request() will return the second bet's from the
    // next round on.
    const Request held_back = server.last_request("/api/bet");
    draw(7);
    advance(9s);
    click_all({"single_base", "single_6", "tripple_bet_ok_btn"});
    server.last_request("/api/bet").reply({{"status", true}});
    // The refusal comes a round late. 1026.07 less two stakes of 2 is 1022.07, and the first 2
    // come back, but the line about the second bet must not be overwritten.
    held_back.reply({{"status", "fail"}});
    EXPECT_EQ(balance(), "1024.07");
    EXPECT_EQ(info(), "Your Bet has been Accepted");
    click("tripple_exit_btn");
    // The game's own line shows two decimals, which would hide a tiny remainder, so the lobby's
    // text is checked too.
    EXPECT_EQ(text_of("balance_txt"), "1024.07");
}

// 2 on 5, sent by the clock at 10 seconds left and accepted, and the result asked for.
class TripleChanceAtItsResult : public TripleChance {
protected:
    // Stops with the result request open, so that a test can answer it badly, late or not at all.
    TripleChanceAtItsResult()
    {
        enter_with(12);
        click_all({"single_base", "single_5"});
        await_clock("00:10");
        server.last_request("/api/bet").reply({{"status", true}});
        await_clock("00:05");
    }
};

TEST_F(TripleChanceAtItsResult, AnUnreadableResultLetsTheNextRoundRun)
{
    server.last_request("/api/win").reply_with_text("<html>");
    await_clock("00:00");
    advance(1s);
    // An unreadable result does not stop the clock. The accepted stake leaves the boards and stays
    // paid, 1000 - 2 = 998.
    EXPECT_EQ(text_of("tripple_time_txt"), "01:59");
    EXPECT_EQ(total(), "0");
    EXPECT_EQ(balance(), "998.00");
    click_all({"tripple_fun_coin_10", "single_base", "single_5"});
    EXPECT_EQ(shown_stakes(), (Staked{{"5", 10}})) << "the chips are free again";
}

TEST_F(TripleChanceAtItsResult, AnUnreadableResultUnderALateWinLetsNoRoundGoBy)
{
    const Request late = server.last_request("/api/win");
    // 5 seconds end the first round and 113 pass in the second, so the late win starts its spin
    // with 7 seconds left and is still turning when the next result is asked for.
    advance(118s);
    late.reply({{"status", true}, {"winNumber", 305}, {"winAmount", 18}});
    await_clock("00:05");
    server.last_request("/api/win").reply_with_text("<html>");
    advance(12s);
    ASSERT_EQ(text_of("score_box.tripple_total_won_txt"), "18");
    EXPECT_EQ(text_of("tripple_time_txt"), "00:00") << "the round waits, as under any untaken win";

    click_all({"tripple_fun_coin_10", "single_base", "single_5", "tripple_bet_ok_btn"});
    EXPECT_EQ(shown_stakes(), Staked{});
    EXPECT_EQ(server.count("/api/bet"), 1) << "nothing is sent under the untaken win";
}

// Round 0's win on 305 is spun late, in round 1, whose result is asked for while the wheels turn. The take is pressed
// early in round 2, and its reply, which says that round 1 runs, comes only after round 2's tick at 5 seconds, which
// asked for nothing while the win waited. Round 1's result is still on its way: it is given up, as that tick would have
// given it up, and round 2's result is asked for at once.
TEST_F(TripleChanceAtItsResult, ATakeReplyAfterTheTickThatWouldHaveAskedAsksForTheRunningRoundsResult)
{
    // This request has to be kept now, since the next round's request replaces it as the last one.
    const Request late = server.last_request("/api/win");
    advance(118s);
    late.reply({{"status", true}, {"winNumber", 305}, {"winAmount", 18}});
    await_clock("00:05");
    const Request round_1 = server.last_request("/api/win");
    advance(7s); // the countdown stands still while the win waits
    ASSERT_EQ(text_of("score_box.tripple_total_won_txt"), "18");
    click("tripple_take_btn");
    // Round 1 ended 5 seconds into the previous step, so 2 + 114 = 116 seconds of round 2 are over
    // and its tick at 5 seconds has gone by.
    advance(114s);
    const int asked = server.count("/api/win");
    server.last_request("/api/take").reply({{"status", true}, {"balance", 1016}, {"game_play", 1}, {"winNumber", 305}});
    // Answered after the take's reply on purpose: 415 must neither be spun nor stand in for round
    // 2's result.
    round_1.reply({{"status", true}, {"winNumber", 415}, {"winAmount", 0}});
    ASSERT_EQ(server.count("/api/win"), asked + 1) << "round 2's result is asked for";

    server.last_request("/api/win").reply({{"status", true}, {"winNumber", 123}, {"winAmount", 0}});
    // 4 seconds are left to the end of round 2, and the other 9 cover its spin.
    advance(13s);
    EXPECT_EQ(text_of("main_txt"), "123");
    click_all({"single_base", "single_5", "tripple_bet_ok_btn"});
    EXPECT_EQ(server.last_request("/api/bet").field("game_play"), "3") << "betting opens in round 3";
}

// A late win on 305 with 2 on 5 comes 7 seconds before the next round's end, and that round's result while the wheels
// turn. Betting never opened in that round, so nothing of the player's rides on it.
TEST_F(TripleChance, AResultThatComesDuringALateSpinIsWeighedAgainstNothingStaked)
{
    struct Case {
        int next;
        Points next_win;
        QString screen;
    };
    // 415 would pay 18 on the earlier round's 2 on 5. Nothing is staked now, so 0 is the right win
    // and 18 ends the visit. 416 misses that stake and checks the plain case.
    for (const Case& row : {Case{415, 0, "triple_chance"}, Case{416, 0, "triple_chance"}, Case{415, 18, "lobby"}}) {
        SCOPED_TRACE(testing::Message() << row.next << " winning " << row.next_win);
        enter_with(12);
        click_all({"single_base", "single_5"});
        await_clock("00:10");
        server.last_request("/api/bet").reply({{"status", true}});
        await_clock("00:05");
        const Request late = server.last_request("/api/win");
        advance(118s);
        late.reply({{"status", true}, {"winNumber", 305}, {"winAmount", 18}});
        await_clock("00:05");
        ASSERT_FALSE(is_shown("wheel_arrow")) << "the wheels still turn";
        server.last_request("/api/win").reply({{"status", true}, {"winNumber", row.next}, {"winAmount", row.next_win}});
        EXPECT_EQ(screen(), row.screen);
        if (screen() != "triple_chance")
            continue;
        advance(6s);
        // The second result, though accepted, must not replace the win that waits to be taken.
        EXPECT_EQ(text_of("score_box.tripple_total_won_txt"), "18");
        EXPECT_EQ(text_of("main_txt"), "305");
        click("tripple_exit_btn");
    }
}

// The start reply was slow, so the clock runs behind the server's: round 0, on which the server holds 2 on 5, still has
// 3 seconds left here when the take's reply says that round 1 runs. Round 0 is over at the server, and its win is in
// the reply's balance. A result asked for meanwhile is answered as the server answers it, with round 0's draw: it is
// not weighed as round 1's. Round 1 starts here at once.
TEST_F(TripleChance, ATakeReplyFromTheRoundAfterTheClocksEndsTheClocksRound)
{
    enter_with(3, 1000,
               {{"game_play", 0},
                {"tripple_won_amount", 90},
                {"tripple_total_bet", 2},
                {"single_bets", QJsonArray{0, 0, 0, 0, 0, 2}}});
    click("tripple_take_btn");
    // The balance holds both wins: 1000 + 90 + 2 * 9 = 1108.
    server.last_request("/api/take").reply({{"status", true}, {"balance", 1108}, {"game_play", 1}, {"winNumber", 305}});
    advance(4s);
    for (const Request& request : server.requests("/api/win"))
        request.reply({{"status", true}, {"winNumber", 305}, {"winAmount", 18}});
    ASSERT_EQ(screen(), "triple_chance") << "round 0's draw is weighed against round 1's stakes";
    // Round 1 began with the reply, so 4 seconds later 116 are left. Had the clock first run out
    // its 3 seconds, it would show 01:59.
    EXPECT_EQ(text_of("tripple_time_txt"), "01:56");

    click_all({"tripple_fun_coin_5", "single_base", "single_5", "tripple_bet_ok_btn"});
    EXPECT_EQ(server.last_request("/api/bet").field("game_play"), "1");
    server.last_request("/api/bet").reply({{"status", true}});
    await_clock("00:05");
    // One request in the whole test, the one made at round 1's own 5 seconds.
    ASSERT_EQ(server.count("/api/win"), 1);
    server.last_request("/api/win").reply({{"status", true}, {"winNumber", 415}, {"winAmount", 45}});
    await_clock("00:00");
    advance(9s);
    EXPECT_EQ(text_of("score_box.tripple_total_won_txt"), "45") << "round 1's result is weighed against its own stake";
}

// A start reply that names no round cannot say which round the clock runs, so the take's reply cannot show it behind.
TEST_F(TripleChance, ATakeReplyAfterAStartThatNamedNoRoundKeepsTheClock)
{
    enter_with(3, 1000, {{"tripple_won_amount", 90}});
    click("tripple_take_btn");
    server.last_request("/api/take").reply({{"status", true}, {"balance", 1090}, {"game_play", 1}, {"winNumber", 305}});
    // The second for asking has passed, and no result was asked for under the untaken win, so the
    // take's reply has to make up for it.
    EXPECT_EQ(server.count("/api/win"), 1) << "with 3 seconds left the result is asked for at once";
    advance(1s);
    EXPECT_EQ(text_of("tripple_time_txt"), "00:02");
}

TEST_F(TripleChance, AsksTheResultAtOnceWhenTheCatchUpJumpsPastItsSecond)
{
    enter_with(31);
    await_clock("00:08");
    // 117 means 3 seconds left, so the clock jumps from 8 to 3 and never ticks at 5. Without a
    // request at the jump the round would end with no result.
    server.last_request("/api/time").reply({{"seconds", 117}});
    EXPECT_EQ(server.count("/api/win"), 1);
    // With nothing staked the reply may leave out its win amount.
    server.last_request("/api/win").reply({{"status", true}, {"winNumber", 123}});
    await_clock("00:00");
    advance(9s);
    EXPECT_EQ(text_of("main_txt"), "123");
    EXPECT_EQ(text_of("tripple_time_txt"), "01:51");
}

TEST_F(TripleChance, AnUndoneTakeLeavesALaterInfoLineAlone)
{
    enter_with(3, 1000, {{"tripple_won_amount", 90}});
    click("tripple_take_btn");
    // The round ends while the take is in flight and writes its own info line. Undoing the take
    // must not put back the line from before the press.
    await_clock("00:00");
    EXPECT_EQ(info(), "Please Take the Winning Points");
    server.last_request("/api/take").reply_with_text("<html>");
    EXPECT_EQ(info(), "Please Take the Winning Points");
}

using TripleChancePractice = PracticeTest;

TEST_F(TripleChancePractice, EndsOnTheServersBalanceAfterALossAPreviousBetAndAWin)
{
    log_in();
    // Enters with 20 seconds left. The OK button is not pressed, so the clock itself sends the
    // stakes at 10.
    await_seconds_left(120, 20);
    enter("Btn_tripleChance");
    click_all(stakes_on_305);
    load({.result = 111});
    // 20 seconds finish the round and 10 more cover the spin. The 120 seconds further down reach
    // the same point one round later.
    advance(30s);
    click("tripple_previous_btn");
    load({.result = 305});
    advance(120s);
    click("tripple_take_btn");
    advance(1s);

    // Two bets of 27 and one win: 10000 - 54 + 9468 = 19414. The books are the server's side, and
    // the game must show the same sum.
    EXPECT_EQ(books().balance, 10000 - 2 * 27 + win_on_305);
    EXPECT_EQ(text_of("tripple_balance_txt"), two_decimals(books().balance));
    EXPECT_EQ(text_of("tripple_hst_4"), "305");
}

} // namespace
} // namespace orvanto
