// Asking for the result, spinning to it and settling the round, on time and late.
#include "tests/fun_games/target_player.h"

namespace orvanto::fun {
namespace {

using testing::ElementsAre;

class RoundResultTest : public TargetTest {
protected:
    // With 5 on number 3, into the next round with the result request unanswered.
    void miss_the_result()
    {
        join(12);
        bet(3, 5);
        run_to(0);
    }

    // The round id with which a bet goes out now.
    QString round_id()
    {
        bet(0, 1);
        return server.last_request("/api/bet").field("game_play");
    }
};

TEST_F(RoundResultTest, AsksEverySecondWhileToldToWaitAndGivesUpAfterFiveFailuresInARow)
{
    const auto fail_times = [this](int times) {
        for (int failure = 0; failure < times; ++failure)
            server.last_request("/api/win").fail();
    };
    join(5);
    fail_times(4);
    server.last_request("/api/win").reply({{"status", "wait"}});
    advance(999ms);
    EXPECT_EQ(server.count("/api/win"), 5);
    advance(1ms);
    fail_times(4);
    EXPECT_EQ(screen(), "fun_target");
    fail_times(1);
    EXPECT_EQ(screen(), "lobby");
    EXPECT_EQ(server.count("/api/win"), 10);
}

TEST(RoundResultReply, IsSpunIgnoredOrLeavesTheGame)
{
    enum Outcome { spun, ignored, left };
    const std::vector<std::pair<const char*, Outcome>> cases{
        {R"({"status":"1","winNumber":"3","winAmount":"200","fortune_joker":"4"})", spun},
        {R"({"status":1,"winNumber":2})", spun},
        {R"({"status":"1.0","winNumber":2})", spun},
        {R"({"status":"true","winNumber":2})", ignored},
        {R"({"status":false,"msg":"Busy"})", ignored},
        {R"({"status":false,"msg":"Fail"})", left},
        {R"({"status":true,"winNumber":3,"winAmount":50,"fortune_joker":4})", left},
        {R"({"status":true,"winNumber":2,"winAmount":50,"fortune_joker":1})", left},
        {R"({"status":true,"winNumber":10})", left},
        {R"({"status":true,"winNumber":-1})", left},
        {R"({"status":true})", left},
        {"<html>", left}};
    for (const auto& [body, outcome] : cases) {
        SCOPED_TRACE(body);
        TargetPlayer player;
        player.join(2, {{"fortune_total_bet", 5}, {"bet3_value", 5}});
        player.server.only_request("/api/win").reply_with_text(body);
        player.advance(3s);
        ASSERT_EQ(player.screen(), outcome == left ? "lobby" : "fun_target");
        EXPECT_EQ(outcome != left && player.is_spinning(), outcome == spun);
    }
}

TEST_F(RoundResultTest, AWinShowsOnlyWhenTheWheelStopsAndBlocksTheGame)
{
    miss_the_result();
    draw(3, 200, 4);
    advance_frames(120);
    click("fortune_take_btn");
    EXPECT_EQ(total_won() + text_of("hst_0") + info(), "0");
    EXPECT_EQ(server.count("/api/take"), 0);

    advance_frames(1);
    EXPECT_EQ(total_won(), "200");
    EXPECT_EQ(text_of("hst_0"), "3");
    EXPECT_EQ(info(), "Congratulation!!! you Win.");
    EXPECT_TRUE(is_lit("fortune_take_btn"));
    EXPECT_EQ(sounds.events.back(), sound::for_win);
    EXPECT_FALSE(can_stake());

    run_to(50);
    run_to(50);
    EXPECT_EQ(server.count("/api/win"), 1);
    EXPECT_EQ(countdown(), "0 : 0");
    EXPECT_EQ(balance(), "995.00");
}

TEST_F(RoundResultTest, ALossClearsTheBoardAndOffersThePreviousBet)
{
    join(12);
    bet(3, 500);
    play_out(4);
    EXPECT_EQ(sounds.events.back(), sound::for_los);
    EXPECT_THAT((QStringList{stake_on(3), total_bet(), info()}), ElementsAre("", "0", "Your Minimum Bet Is 1"));

    click("fortune_previous_btn");
    EXPECT_THAT((QStringList{stake_on(3), total_bet(), balance()}), ElementsAre("500", "500", "0.00"));
    run_to(10);
    EXPECT_EQ(server.last_request("/api/bet").field("game_play"), "41");
    server.last_request("/api/bet").reply({{"status", true}});
    play_out(4);
    EXPECT_FALSE(is_shown("fortune_previous_btn")) << "the balance does not cover it";
}

TEST_F(RoundResultTest, TheGiftBoxShowsAJokerAboveOneUntilBettingCloses)
{
    join(12);
    play_out(4, 0, 1);
    EXPECT_FALSE(is_shown("giftBox"));
    play_out(4, 0, 2);
    EXPECT_TRUE(is_shown("giftBox"));
    EXPECT_EQ(text_of("gfTxt"), "2x");
    run_to(10);
    EXPECT_FALSE(is_shown("giftBox"));
}

TEST_F(RoundResultTest, TheGiftBoxOfALateSpinShowsItsOwnJokerAndSoDoesTheNext)
{
    miss_the_result();
    run_to(6);
    draw(4, 0, 2);
    run_to(5);
    draw(5, 0, 7);
    run_to(1);
    EXPECT_EQ(text_of("gfTxt"), "2x");
    run_to(50);
    EXPECT_EQ(text_of("gfTxt"), "7x");
}

TEST_F(RoundResultTest, APressOfTheDimTakeButtonPutsAwayAGiftThatIsStillToCome)
{
    join(12);
    for (const int seconds_left : {3, 58}) {
        run_to(5);
        draw(4, 0, 2);
        run_to(seconds_left);
        click("fortune_take_btn");
        run_to(50);
        EXPECT_FALSE(is_shown("giftBox")) << seconds_left;
    }
}

TEST_F(RoundResultTest, ALateResultSpinsAtOnceAndReopensBettingOnlyIfThereIsTime)
{
    miss_the_result();
    run_to(14);
    EXPECT_EQ(countdown(), "0 : 0");
    draw(4);
    run_to(13);
    EXPECT_EQ(countdown(), "0 : 13");
    EXPECT_TRUE(is_spinning());

    run_to(9);
    EXPECT_EQ(info(), "Game Over Press Prev Bet Button Or Make bet.");
    EXPECT_FALSE(is_shown("fortune_previous_btn"));
    EXPECT_FALSE(can_stake());
}

TEST_F(RoundResultTest, ARoundWithoutAResultIsGivenUpAndCountedWhenTheNextIsAskedFor)
{
    miss_the_result();
    run_to(5);
    draw(4);
    run_to(1);
    EXPECT_EQ(countdown(), "0 : 1");
    EXPECT_FALSE(is_spinning());

    run_to(50);
    EXPECT_EQ(countdown(), "0 : 50");
    EXPECT_EQ(round_id(), "42");
}

TEST_F(RoundResultTest, TheWaitDoesNotOutliveItsVisit)
{
    miss_the_result();
    click("fortune_exit_btn");
    join(40);
    run_to(39);
    EXPECT_EQ(countdown(), "0 : 39");
}

TEST_F(RoundResultTest, TheRepliesOfAGivenUpRoundAreDropped)
{
    miss_the_result();
    const Request stalled = server.only_request("/api/win");
    run_to(5);
    draw(4);
    stalled.reply({{"status", true}, {"winNumber", 8}, {"history", QJsonArray{8}}});
    run_to(50);
    EXPECT_EQ(text_of("hst_0"), "4");
}

TEST_F(RoundResultTest, ALateWinIsNotSpunAwayByTheNextResult)
{
    for (const bool is_drawn_before_the_stop : {true, false}) {
        SCOPED_TRACE(is_drawn_before_the_stop);
        miss_the_result();
        run_to(6);
        draw(3, 50);
        run_to(is_drawn_before_the_stop ? 4 : 1);
        draw(4);
        run_to(50);
        EXPECT_EQ(text_of("hst_0"), "3");
        EXPECT_EQ(total_won(), "50");
        click("fortune_exit_btn");
    }
}

// A round's result comes 6 seconds before the next round's end, and the next round's result while it spins. Betting
// never opened in the next round, so it holds no more than a bet that an earlier visit left on its way for it. Each
// row plays on a player of its own, so that no bet on its way outlives its row.
TEST(RoundResult, AResultThatComesDuringALateSpinIsWeighedAgainstWhatItsOwnRoundHolds)
{
    struct Case {
        std::vector<int> staked; // 5 on each
        int late;
        Points late_win;
        int next;
        Points next_win;
        std::optional<int> earlier_bet_round; // of 5 on 7, left on its way by an earlier visit
        QString screen;
        QString last_shown; // once the next round has ended, where the game stays
    };
    const std::vector<Case> cases{
        {{3}, 3, 50, 3, 0, {}, "fun_target", "3"},    // nothing won on the number that the spin wins on
        {{3}, 3, 50, 4, 0, {}, "fun_target", "3"},    // nothing won on a number never staked
        {{3, 4}, 3, 50, 4, 0, {}, "fun_target", "3"}, // nothing won on the spinning round's other stake
        {{3}, 4, 0, 3, 0, {}, "fun_target", "3"},     // after a late loss, spun at its own round's end
        {{3}, 3, 50, 7, 50, 41, "fun_target", "3"},   // a win that the earlier visit's bet may bring
        {{3}, 3, 50, 3, 50, {}, "lobby", ""},         // a win on the spinning round's stake
        {{3}, 3, 50, 7, 50, 40, "lobby", ""},         // a win on an earlier visit's bet on the spinning round
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.staked.size() << " staked, " << row.late << " then " << row.next
                                        << " winning " << row.next_win << ", an earlier bet on round "
                                        << row.earlier_bet_round.value_or(0));
        TargetPlayer player;
        if (row.earlier_bet_round) {
            player.join(20, {{"game_play", *row.earlier_bet_round}});
            player.stake(7, 5);
            player.click_all({"fortune_bet_ok_btn", "fortune_exit_btn"});
        }
        player.join(12);
        for (const int number : row.staked)
            player.stake(number, 5);
        player.click("fortune_bet_ok_btn");
        player.server.last_request("/api/bet").reply({{"status", true}});
        player.run_to(6);
        player.run_to(6);
        player.draw(row.late, row.late_win);
        player.run_to(5);
        player.draw(row.next, row.next_win);
        EXPECT_EQ(player.screen(), row.screen);
        if (player.screen() != row.screen || row.screen == "lobby")
            continue;
        EXPECT_TRUE(player.is_spinning()) << "the late spin still turns";
        player.run_to(50);
        EXPECT_EQ(player.text_of("hst_0"), row.last_shown);
    }
}

// Round 40's win of 50 on the 5 staked on 3 is spun late, in round 41, and round 41's result is asked for while it
// turns. The reply comes once the spin has stopped, while the win waits: the stakes on the board are round 40's still,
// and round 41 holds none of them. A reply that leaves the game leaves it under the win too.
TEST(RoundResult, AResultReplyWhileALateWinWaitsIsWeighedAgainstNothingStakedAndMayLeave)
{
    const std::vector<std::pair<QByteArray, QString>> cases{
        {R"({"status":true,"winNumber":3,"winAmount":0,"fortune_joker":1,"history":[3]})", "fun_target"},
        {R"({"status":true,"winNumber":3,"winAmount":50,"fortune_joker":1,"history":[3]})", "lobby"},
        {R"({"status":false,"msg":"Busy"})", "fun_target"},
        {R"({"status":false,"msg":"Fail"})", "lobby"},
    };
    for (const auto& [body, screen] : cases) {
        SCOPED_TRACE(body.toStdString());
        TargetPlayer player;
        player.win_late();
        ASSERT_EQ(player.total_won(), "50");

        player.server.last_request("/api/win").reply_with_text(body);
        EXPECT_EQ(player.screen(), screen);
        if (player.screen() == "fun_target") {
            EXPECT_TRUE(player.is_lit("fortune_take_btn")) << "the win still waits";
        }
    }
}

TEST_F(RoundResultTest, ASpinThatOutlastsItsRoundIsSettledBeforeTheNext)
{
    miss_the_result();
    run_to(6);
    draw(3, 50);
    run_to(5);
    draw(4);
    // The clock makes up for a stall, and the wheel does not.
    stall(6s);
    run_to(50);
    EXPECT_EQ(total_won(), "50");
}

} // namespace
} // namespace orvanto::fun
