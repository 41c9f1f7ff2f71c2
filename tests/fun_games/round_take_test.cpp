// Taking a win: the request, the count-up, and the way back into the round.
#include "tests/fun_games/target_player.h"

namespace orvanto::fun {
namespace {

using testing::ElementsAre;

class RoundTakeTest : public TargetTest {
protected:
    void start_take()
    {
        join_with_win(40);
        click("fortune_take_btn");
    }

    QStringList figures() const { return {balance(), total_won()}; }
};

TEST_F(RoundTakeTest, CountsTheWinUpInTenStepsWhileOneRequestIsOut)
{
    start_take();
    click("fortune_take_btn");
    EXPECT_EQ(server.only_request("/api/take").post().form, "uid=17&game_id=18&dev=2");
    EXPECT_FALSE(is_lit("fortune_take_btn"));

    advance(30ms);
    EXPECT_THAT(figures(), ElementsAre("1005.00", "45.00"));
    grant_take(1049);
    advance(240ms);
    EXPECT_THAT(figures(), ElementsAre("1045.00", "5.00"));
    advance(30ms);
    EXPECT_THAT(figures(), ElementsAre("1049.00", "0")) << "the server's balance holds";

    stake(3);
    EXPECT_EQ(balance(), "1048.00");
}

TEST(RoundTakeReply, OpensBettingOrAsksTheResultByTheTimeLeft)
{
    struct Case {
        int seconds_left;
        bool opens;
        int result_requests;
    };
    for (const Case& row : {Case{11, true, 0}, Case{10, false, 0}, Case{6, false, 0}, Case{5, false, 1}}) {
        SCOPED_TRACE(row.seconds_left);
        TargetPlayer player;
        player.join_with_win(row.seconds_left);
        player.click("fortune_take_btn");
        player.grant_take(1050);
        EXPECT_EQ(player.is_shown("fortune_previous_btn"), row.opens);
        EXPECT_EQ(player.can_stake(), row.opens);
        EXPECT_EQ(player.server.count("/api/win"), row.result_requests);
    }
}

TEST_F(RoundTakeTest, ATakeRoundsLaterEndsTheWaitAndRejoinsTheRunningRound)
{
    join(12);
    bet(3, 5);
    play_out(3, 200, 4);
    click("fortune_take_btn");
    EXPECT_FALSE(is_shown("giftBox"));
    run_to(0);
    run_to(40);
    answer_take(41, 1195);
    run_to(39);
    EXPECT_THAT((QStringList{countdown(), stake_on(3), total_bet(), text_of("hst_0")}),
                ElementsAre("0 : 39", "", "0", "4"));

    click("fortune_previous_btn");
    click("fortune_bet_ok_btn");
    const Request request = server.last_request("/api/bet");
    EXPECT_EQ(request.field("bet_values"), "[0,0,0,5,0,0,0,0,0,0]");
    EXPECT_EQ(request.field("current_balance"), "1190");
    EXPECT_EQ(request.field("game_play"), "42") << "the round that ended while the take was on its way is counted on";
}

TEST_F(RoundTakeTest, ATakeAnsweredBeforeTheServerEndedTheWinningRoundTakesNothing)
{
    join(12);
    bet(3, 5);
    play_out(3, 50);
    click("fortune_take_btn");
    answer_take(40, 995);
    advance(1s);
    EXPECT_THAT(figures(), ElementsAre("995.00", "50")) << "the server was still in the round that won here";
    EXPECT_TRUE(is_lit("fortune_take_btn"));

    click("fortune_take_btn");
    answer_take(41, 1045);
    advance(1s);
    EXPECT_THAT(figures(), ElementsAre("1045.00", "0"));
    bet(4, 10);
    EXPECT_EQ(server.last_request("/api/bet").field("game_play"), "41") << "never the round already drawn";
}

// The rounds that end while a send is out before it fails are in the reply to the next send already.
TEST(RoundTakeSentAgain, CountsTheRoundsThatEndedSinceTheSendThatWasAnswered)
{
    struct Case {
        std::vector<int> rounds_before_each_failure;
        int rounds_before_the_answer;
    };
    for (const Case& row : {Case{{1}, 0}, Case{{2}, 0}, Case{{0}, 1}, Case{{1}, 1}, Case{{1, 1}, 0}}) {
        SCOPED_TRACE(testing::PrintToString(row.rounds_before_each_failure) + " then " +
                     std::to_string(row.rounds_before_the_answer));
        TargetPlayer player;
        const auto end_rounds = [&player](int rounds) {
            for (int round = 0; round < rounds; ++round)
                player.run_to(0);
            if (rounds > 0)
                player.run_to(30);
        };
        player.join(12);
        player.bet(3, 5);
        player.play_out(3, 200, 4);
        int server_round = 41;
        player.click("fortune_take_btn");
        for (int rounds : row.rounds_before_each_failure) {
            end_rounds(rounds);
            server_round += rounds;
            player.server.last_request("/api/take").fail();
        }
        end_rounds(row.rounds_before_the_answer);
        player.answer_take(server_round, 1195);
        const int running = server_round + row.rounds_before_the_answer;
        player.advance(1s);
        EXPECT_THAT((QStringList{player.balance(), player.total_won()}), ElementsAre("1195.00", "0"));

        player.bet(4, 10);
        EXPECT_EQ(player.server.last_request("/api/bet").field("game_play"), QString::number(running));
        player.play_out(4, 100);
        player.click("fortune_take_btn");
        player.answer_take(running + 1, 1285);
        player.advance(1s);
        EXPECT_THAT((QStringList{player.balance(), player.total_won()}), ElementsAre("1285.00", "0"))
            << "the next take is not held to a round still to come";
        EXPECT_FALSE(player.is_lit("fortune_take_btn"));
    }
}

// Round 40's win is spun late, in round 41, and still waits when round 41 has ended here. A take reply that says round
// 41 runs on the server comes before round 41's result or after it: either way that result is spun before a bet goes.
TEST(RoundTakeReply, NamesNoBetAfterTheRoundWhoseResultWasAskedForWhileALateWinSpun)
{
    for (const bool is_result_first : {true, false}) {
        SCOPED_TRACE(is_result_first);
        TargetPlayer player;
        player.win_late();
        ASSERT_EQ(player.total_won(), "50");
        player.run_to(58);
        const Request result_request = player.server.last_request("/api/win");
        const std::size_t bets_before = player.server.requests("/api/bet").size();

        if (is_result_first)
            player.draw(1);
        player.click("fortune_take_btn");
        player.answer_take(41, 1045);
        player.stake(4);
        player.click("fortune_bet_ok_btn");
        if (!is_result_first)
            result_request.reply({{"status", true}, {"winNumber", 1}, {"winAmount", 0}, {"history", QJsonArray{1}}});
        player.finish_spin();
        EXPECT_EQ(player.text_of("hst_0"), "1") << "round 41's result is spun";
        player.stake(4);
        player.click("fortune_bet_ok_btn");

        const std::vector<Request> bets = player.server.requests("/api/bet");
        ASSERT_EQ(bets.size(), bets_before + 1);
        EXPECT_EQ(bets.back().field("game_play"), "42") << "round 41 is drawn";
        EXPECT_EQ(bets.back().field("bet_values"), "[0,0,0,0,1,0,0,0,0,0]");
    }
}

// As above, but the take is pressed early in round 42 and its reply, which says that round 41 runs, comes only after
// round 42's tick at 5 seconds, which asked for nothing while the win waited: at once after it, or a second later.
// Round 41's result came before the reply and is spun, or is still on its way and is given up, as that tick would have
// given it up. Either way round 42's result is asked for at once, and betting opens in round 43.
TEST(RoundTakeReply, AsksForTheRunningRoundsResultWhenItComesAfterTheTickThatWouldHave)
{
    const auto play = [](bool is_result_first, int answered_at) {
        TargetPlayer player;
        player.win_late();
        ASSERT_EQ(player.total_won(), "50");
        const Request round_41 = player.server.last_request("/api/win");
        if (is_result_first)
            player.draw(1);
        player.run_to(58);
        player.click("fortune_take_btn");
        player.run_to(answered_at);
        const int asked = player.server.count("/api/win");
        player.answer_take(41, 1045);
        if (!is_result_first)
            round_41.reply({{"status", true}, {"winNumber", 1}, {"winAmount", 0}, {"history", QJsonArray{1}}});
        ASSERT_EQ(player.server.count("/api/win"), asked + 1) << "round 42's result is asked for";
        player.finish_spin();
        EXPECT_EQ(player.text_of("hst_0"), is_result_first ? "1" : "4") << "round 41 is spun if its result is in";

        player.draw(2);
        player.finish_spin();
        player.run_to(50);
        EXPECT_EQ(player.text_of("hst_0"), "2");
        EXPECT_TRUE(player.can_stake()) << "betting is open in round 43";
        player.bet(4, 1);
        EXPECT_EQ(player.server.last_request("/api/bet").field("game_play"), "43");
    };
    for (const bool is_result_first : {true, false}) {
        for (const int answered_at : {5, 4}) {
            SCOPED_TRACE(testing::Message() << is_result_first << ", answered at " << answered_at << " s left");
            play(is_result_first, answered_at);
        }
    }
}

// The start reply was slow, so the clock runs behind the server's: round 40, on which the server holds 5 on 7, still
// has some seconds left here when the take's reply says that round 41 runs. Round 40 is over at the server, and its
// win of 50 is in the reply's balance. Whatever result is asked for meanwhile is answered as the server answers it,
// with round 40's draw. That round is not weighed as round 41's, nor spun: round 41 starts here at once, and runs a
// whole round. A correction that the time reply brought was measured on the clock before, and is not added to round 42.
TEST(RoundTakeReply, FromTheRoundAfterTheClocksEndsTheClocksRound)
{
    struct Case {
        int answered_at;    // seconds left here
        int server_seconds; // by the time reply at 30 seconds left
    };
    const auto play = [](const Case& row) {
        TargetPlayer player;
        player.join(40, {{"fortune_won_amount", 10}, {"fortune_total_bet", 5}, {"bet7_value", 5}});
        player.click("fortune_take_btn");
        player.run_to(30);
        player.server.last_request("/api/time").reply({{"seconds", row.server_seconds}});
        player.run_to(row.answered_at);
        player.answer_take(41, 1055);
        const Moment answered = player.now();
        EXPECT_FALSE(player.control("time_blink").is_playing());
        player.advance(std::chrono::seconds(row.answered_at + 1));
        for (const Request& request : player.server.requests("/api/win"))
            request.reply({{"status", true}, {"winNumber", 7}, {"winAmount", 50}, {"history", QJsonArray{7}}});
        ASSERT_EQ(player.screen(), "fun_target") << "round 40's draw is weighed against round 41's stakes";
        EXPECT_EQ(player.countdown(), "0 : " + QString::number(59 - row.answered_at));
        player.finish_spin();
        EXPECT_EQ(player.total_won(), "0") << "round 40's win came with the take";

        player.bet(4, 1);
        EXPECT_EQ(player.server.last_request("/api/bet").field("game_play"), "41");
        const int asked = player.server.count("/api/win");
        player.advance_until([&] { return player.server.count("/api/win") > asked; });
        EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(player.now() - answered), 55s);
        player.draw(4, 10);
        player.advance(5s);
        player.finish_spin();
        EXPECT_EQ(player.total_won(), "10") << "round 41's result is weighed against its own stake";

        const int timed = player.server.count("/api/time");
        player.advance_until([&] { return player.server.count("/api/time") > timed; });
        EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(player.now() - answered), 90s)
            << "round 42's time is asked for at 30 seconds left";
    };
    for (const Case& row : {Case{3, 30}, Case{8, 30}, Case{13, 30}, Case{20, 30}, Case{3, 34}}) {
        SCOPED_TRACE(testing::Message() << "answered at " << row.answered_at << " s left, " << row.server_seconds
                                        << " s at the server at 30");
        play(row);
    }
}

TEST_F(RoundTakeTest, ATakeLeavesTheStakesThatTheServerHoldsOnTheRunningRound)
{
    join(40, {{"fortune_won_amount", 50}, {"fortune_total_bet", 1}, {"bet4_value", 1}});
    click("fortune_take_btn");
    server.last_request("/api/take")
        .reply({{"status", true},
                {"balance", 1049},
                {"game_play", 40},
                {"winNumber", 7},
                {"fortune_joker", 1},
                {"history", QJsonArray{7}}});
    EXPECT_THAT((QStringList{stake_on(4), total_bet()}), ElementsAre("1", "1"));
    EXPECT_FALSE(can_stake()) << "the server holds this round's bet";

    run_to(5);
    draw(4, 10);
    EXPECT_EQ(screen(), "fun_target") << "the stake on the board bears the win out";
}

TEST_F(RoundTakeTest, ThePreviousBetCostsWhatItPutsOnTheBoard)
{
    join(40, {{"fortune_won_amount", 50}, {"fortune_total_bet", 70}, {"bet2_value", 30}});
    click("fortune_take_btn");
    answer_take(41, 1050);
    click("fortune_previous_btn");
    EXPECT_THAT((QStringList{stake_on(2), total_bet(), balance()}), ElementsAre("30", "30", "1020.00"));
}

TEST_F(RoundTakeTest, AnIgnoredReplyDoesNotLookLikeASuccess)
{
    // Only true and the numbers and numeric texts equal to 1 take the win, so neither "true" nor 2 does.
    const std::vector<std::pair<Duration, QByteArray>> replies{
        {100ms, R"({"status":false,"msg":"Busy"})"},
        {1000ms, R"({"status":false,"msg":"Busy"})"},
        {100ms, R"({"status":"true","balance":1050,"game_play":77,"winNumber":4})"},
        {100ms, R"({"status":2,"balance":1050,"game_play":77,"winNumber":4})"},
    };
    start_take();
    for (const auto& [delay, reply] : replies) {
        SCOPED_TRACE(reply.toStdString());
        advance(delay);
        server.last_request("/api/take").reply_with_text(reply);
        advance(1s);
        EXPECT_THAT(figures(), ElementsAre("1000.00", "50"));
        EXPECT_TRUE(is_lit("fortune_take_btn"));
        click("fortune_take_btn");
    }
    EXPECT_EQ(server.count("/api/take"), replies.size() + 1);
}

TEST_F(RoundTakeTest, AFailedOrUnreadableReplyLeavesTheGameWithNothingCredited)
{
    for (const char* body : {R"({"status":0,"msg":"Fail"})", R"({"status":"0.0","msg":"Fail"})",
                             R"({"status":true,"winNumber":4})", R"({"status":true,"balance":1050,"winNumber":10})",
                             R"({"status":true,"balance":1.,"winNumber":4})", "<html>"}) {
        start_take();
        server.last_request("/api/take").reply_with_text(body);
        ASSERT_EQ(screen(), "lobby") << body;
        EXPECT_EQ(session().game_balance, 1000) << body;
    }
}

TEST_F(RoundTakeTest, IsSentThreeTimesAtMost)
{
    start_take();
    server.last_request("/api/take").fail();
    server.last_request("/api/take").fail(HttpOutcome::Kind::security_error);
    EXPECT_EQ(screen(), "fun_target");
    server.last_request("/api/take").fail();
    EXPECT_EQ(screen(), "lobby");
    EXPECT_EQ(server.count("/api/take"), 3);
}

TEST_F(RoundTakeTest, AStakeCutsTheCountUpShort)
{
    start_take();
    grant_take(1050);
    advance(60ms);
    stake(3, 100);
    advance(1s);
    EXPECT_THAT(figures(), ElementsAre("950.00", "0"));
}

TEST_F(RoundTakeTest, NeitherTheCountUpNorTheReplyReachesTheNextVisit)
{
    start_take();
    click("fortune_exit_btn");
    join(40);
    stake(3, 100);
    grant_take(1050);
    advance(1s);
    EXPECT_THAT((QStringList{balance(), total_bet()}), ElementsAre("900.00", "100"));
    EXPECT_EQ(session().game_balance, 900);
}

} // namespace
} // namespace orvanto::fun
