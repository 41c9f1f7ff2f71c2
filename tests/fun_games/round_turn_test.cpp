// Replies and presses that land across the turn from one round to the next: each stays in its own round.
#include "tests/fun_games/target_player.h"

namespace orvanto::fun {
namespace {

using testing::ElementsAre;

class RoundTurnTest : public TargetTest {
protected:
    // 5 on `staked` is sent with 15 seconds left, and its reply is held back.
    Request send_held_back(int staked)
    {
        join(15);
        stake(staked, 5);
        click("fortune_bet_ok_btn");
        return server.last_request("/api/bet");
    }

    // Runs to the tick with `seconds_left`, and has the held-back bet accepted just before it or just after.
    void run_to_with_acceptance(int seconds_left, const Request& held_back, bool is_accepted_before)
    {
        // Reaching 5 seconds left sends the result request, so at that tick the two branches put
        // the acceptance on either side of the request.
        if (is_accepted_before)
            held_back.reply({{"status", true}});
        run_to(seconds_left);
        if (!is_accepted_before)
            held_back.reply({{"status", true}});
    }

    // The same on number 3, held back past the round's settlement.
    Request settle_under_a_bet_in_flight(int number, Points win = 0)
    {
        const Request held_back = send_held_back(3);
        play_out(number, win);
        return held_back;
    }
};

TEST_F(RoundTurnTest, ABetReplyAfterItsRoundWasSettledLeavesTheNextRoundItsOwnBet)
{
    const Request held_back = settle_under_a_bet_in_flight(7);
    EXPECT_EQ(stake_on(3), "") << "the stake was played";
    EXPECT_TRUE(can_stake()) << "betting opens on time";

    // Round 40 is over, so this tick lies in round 41, 8 seconds after the turn. The balance below
    // is 1000 less the 5: the late acceptance neither charges nor refunds.
    run_to(52);
    held_back.reply({{"status", true}});
    EXPECT_EQ(info(), "Your Minimum Bet Is 1");
    EXPECT_EQ(balance(), "995.00");

    stake(4, 10);
    // No OK is pressed for the 10: the bet has gone out by itself once 10 seconds are left. Its
    // slot 3 holds 0, so round 40's stake was not carried over.
    run_to(10);
    const Request bet = server.last_request("/api/bet");
    EXPECT_EQ(bet.field("bet_values"), "[0,0,0,0,10,0,0,0,0,0]");
    EXPECT_EQ(bet.field("game_play"), "41");
    bet.reply({{"status", true}});
    run_to(5);
    // A staked number drawn with a win of 0 can send the player to the lobby, so staying here
    // shows that round 40's 5 on 3 no longer counts.
    draw(3);
    EXPECT_EQ(screen(), "fun_target") << "the win check counts only this round's stakes";
}

TEST_F(RoundTurnTest, ALateAcceptanceLeavesAWinAsItWasSaid)
{
    const Request held_back = settle_under_a_bet_in_flight(3, 50);
    // The spin has stopped and the 50 is on show before the bet is ever accepted.
    held_back.reply({{"status", true}});
    EXPECT_EQ(info(), "Congratulation!!! you Win.");
    EXPECT_EQ(total_won(), "50");
}

TEST(RoundTurn, ALateRefusalGivesTheStakeBackOnTheWayOutAndALateExpiryDoesNot)
{
    struct Case {
        const char* msg;
        const char* screen;
        Points balance;
    };
    // For "Closed", 1000 - 5 - 10 leaves 985; the refused 5 and the unsent 10 both come back,
    // which makes 1000. "Expired" ends at the login with a balance of 0.
    for (const Case& row : {Case{"Closed", "lobby", 1000}, Case{"Expired", "login", 0}}) {
        SCOPED_TRACE(row.msg);
        TargetPlayer player;
        player.join(15);
        player.stake(3, 5);
        player.click("fortune_bet_ok_btn");
        const Request held_back = player.server.only_request("/api/bet");
        player.play_out(7);
        player.stake(4, 10);
        EXPECT_EQ(player.total_bet(), "10");
        held_back.reply({{"status", false}, {"msg", row.msg}});
        EXPECT_EQ(player.screen(), row.screen);
        EXPECT_EQ(player.session().game_balance, row.balance);
    }
}

TEST_F(RoundTurnTest, ARoundGivenUpAtTheNextResultRequestTakesItsBetAlong)
{
    for (const bool is_accepted_in_its_round : {true, false}) {
        SCOPED_TRACE(is_accepted_in_its_round);
        // The bet goes out with 15 seconds left, so 30 left comes 45 seconds later, in round 41.
        // Round 40's result request is sent on the way and stays unanswered; the draw below
        // answers round 41's.
        run_to_with_acceptance(30, send_held_back(3), is_accepted_in_its_round);
        run_to(5);
        draw(3);
        EXPECT_EQ(screen(), "fun_target") << "the given-up round's stake is not checked against this round's result";
        EXPECT_EQ(stake_on(3), "");
        click("fortune_exit_btn");
    }
}

TEST_F(RoundTurnTest, AStakeAcceptedOnlyAfterTheResultWasAskedForMayBeLeftOutOfIt)
{
    for (const bool is_accepted_before_asking : {false, true}) {
        SCOPED_TRACE(is_accepted_before_asking);
        // Accepted before the result is asked for, the 5 on 7 must count, and a win of 0 on 7
        // contradicts it: lobby. Accepted after, the result may have been made without it, so the
        // player stays.
        run_to_with_acceptance(5, send_held_back(7), is_accepted_before_asking);
        draw(7);
        EXPECT_EQ(screen(), is_accepted_before_asking ? "lobby" : "fun_target");
        if (screen() == "fun_target")
            click("fortune_exit_btn");
        server.forget_requests();
    }
}

// Each row plays on a player of its own: the bets that a row leaves on their way would count in the next.
TEST(RoundTurn, ABetThatAnEarlierVisitLeftOnItsWayMayBeHeldInTheRoundThatItNames)
{
    struct Case {
        int named_round;
        int visited_round;
        const char* screen;
    };
    // Each row wins 50 on 7 while the second visit stakes on 4, so just the earlier bet can
    // explain the win. It does when it names the visited round or the one after, but not when its
    // round is already past.
    for (const Case& row : {Case{40, 40, "fun_target"}, Case{41, 40, "fun_target"}, Case{40, 41, "lobby"}}) {
        SCOPED_TRACE(row.named_round - row.visited_round);
        TargetPlayer player;
        player.join(20, {{"game_play", row.named_round}});
        player.stake(7, 5);
        player.click_all({"fortune_bet_ok_btn", "fortune_exit_btn"});
        player.join(15, {{"game_play", row.visited_round}});
        player.bet(4, 1);
        player.run_to(5);
        player.draw(7, 50);
        EXPECT_EQ(player.screen(), row.screen);
    }
}

TEST(RoundTurn, ABetLeftOnItsWayIsHandedOnByEachVisitUntilItsRoundIsDrawn)
{
    for (const bool does_middle_visit_bet : {true, false}) {
        SCOPED_TRACE(does_middle_visit_bet);
        TargetPlayer player;
        player.join(20);
        player.stake(7, 5);
        player.click_all({"fortune_bet_ok_btn", "fortune_exit_btn"});
        player.join(18);
        if (does_middle_visit_bet)
            player.bet(4, 1);
        player.click("fortune_exit_btn");
        // The start reply reports the middle visit's accepted 1 on 4, but in neither case the
        // first visit's unanswered 5 on 7.
        const QJsonObject held =
            does_middle_visit_bet ? QJsonObject{{"fortune_total_bet", 1}, {"bet4_value", 1}} : QJsonObject{};
        player.join(16, held);
        player.run_to(5);
        player.draw(7, 50);
        EXPECT_EQ(player.screen(), "fun_target") << "the first visit's bet may have won";
    }
}

TEST_F(RoundTurnTest, ATakeReplyAtTheTurnSeesTheNewRound)
{
    join_with_win(3);
    click("fortune_take_btn");
    run_to(0);
    // The clock stands exactly on round 40's end, which counts as ended, so this reply names round
    // 41.
    grant_take(1050);
    EXPECT_EQ(server.count("/api/win"), 0);
    EXPECT_TRUE(is_shown("fortune_previous_btn"));
    EXPECT_TRUE(can_stake());
}

TEST_F(RoundTurnTest, ARoundWhoseResultWillNotComeLetsTheNextRun)
{
    for (const bool is_refused_after_the_end : {false, true}) {
        SCOPED_TRACE(is_refused_after_the_end);
        join(12);
        bet(3, 5);
        run_to(5);
        if (is_refused_after_the_end)
            run_to(0);
        server.last_request("/api/win").reply({{"status", false}, {"msg", "Busy"}});
        // Both cases arrive one second into round 41. The 5 stays lost although no result came.
        run_to(59);
        EXPECT_EQ(countdown(), "0 : 59");
        EXPECT_EQ(stake_on(3), "");
        EXPECT_TRUE(can_stake());
        EXPECT_EQ(balance(), "995.00");
        stake(4, 10);
        EXPECT_EQ(stake_on(4), "10") << "the chips are free again";
        click("fortune_exit_btn");
    }
}

TEST_F(RoundTurnTest, ARoundWhoseResultWillNotComeGoesByUnderALateWinWithBettingClosed)
{
    join(12);
    bet(3, 5);
    run_to(5);
    // With 5 seconds left, the next tick at 6 is 59 seconds on, in round 41. Round 41's result is
    // not asked for yet, so the draw answers round 40's request.
    run_to(6);
    draw(3, 50);
    run_to(5);
    server.last_request("/api/win").reply({{"status", false}, {"msg", "Busy"}});
    finish_spin();
    ASSERT_EQ(total_won(), "50");

    run_to(58);
    EXPECT_EQ(total_won(), "50");
    EXPECT_EQ(countdown(), "0 : 0") << "the round waits, as under any untaken win";
    stake(4, 10);
    click("fortune_bet_ok_btn");
    EXPECT_EQ(stake_on(4), "");
    EXPECT_EQ(server.count("/api/bet"), 1) << "nothing is sent under the untaken win";

    click("fortune_take_btn");
    // 1000 - 5 + 50 makes 1045, and the reply names round 42, which is 2 seconds old.
    grant_take(1045);
    click("fortune_bet4");
    // The 5 is the chip chosen for the first bet: the press on the 10 under the untaken win
    // changed nothing.
    EXPECT_EQ(stake_on(4), "5") << "the chips stayed locked until the take";
}

TEST_F(RoundTurnTest, TheCountUpEndsOnTheBalanceThatTheTakeBrought)
{
    for (const bool is_reply_first : {true, false}) {
        SCOPED_TRACE(is_reply_first);
        // The count-up runs from 1000 to 1050, so a reply of 1049 shows which figure has the last
        // word.
        join_with_win(40);
        click("fortune_take_btn");
        if (is_reply_first)
            grant_take(1049);
        advance(300ms);
        if (!is_reply_first) {
            EXPECT_EQ(balance(), "1050.00");
            grant_take(1049);
        }
        EXPECT_THAT((QStringList{balance(), total_won()}), ElementsAre("1049.00", "0"));
        click("fortune_exit_btn");
    }
}

} // namespace
} // namespace orvanto::fun
