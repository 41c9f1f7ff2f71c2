// Entering a round, the seconds on which it acts, the correction of its clock, and leaving.
#include "tests/fun_games/target_player.h"

namespace orvanto::fun {
namespace {

using testing::ElementsAre;

using RoundClockTest = TargetTest;

TEST(RoundEntering, OpensBettingOrAsksTheResultByTheTimeAndThePointsAtStake)
{
    struct Case {
        int seconds_left;
        QJsonObject keys;
        bool opens;
        int result_requests;
    };
    // The limits lie between 11 and 10 for betting and between 6 and 5 for the result. Stakes
    // already held by the server keep betting closed even at 40 seconds, and a waiting win also
    // holds back the result request that 3 seconds would otherwise bring.
    const std::vector<Case> cases{{11, {}, true, 0},
                                  {10, {}, false, 0},
                                  {6, {}, false, 0},
                                  {5, {}, false, 1},
                                  {40, {{"fortune_total_bet", 5}, {"bet2_value", 5}}, false, 0},
                                  {40, {{"fortune_won_amount", 50}}, false, 0},
                                  {3, {{"fortune_won_amount", 50}}, false, 0}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.seconds_left);
        TargetPlayer player;
        player.join(row.seconds_left, row.keys);
        EXPECT_EQ(player.countdown(), QString("0 : %1").arg(row.seconds_left));
        EXPECT_EQ(player.can_stake(), row.opens);
        EXPECT_EQ(player.server.count("/api/win"), row.result_requests);
    }
}

TEST_F(RoundClockTest, StakesThatTheServerHoldsAreShownAndNotSentAgain)
{
    // Figures may come as numbers or as numeric texts. The 25 held is shown but not charged: the
    // balance stays at 1000.00.
    join(40, {{"fortune_total_bet", "25"}, {"bet0_value", 5}, {"bet9_value", "20"}});
    EXPECT_EQ(server.only_request("/api/start").post().form, "uid=17&game_id=18");
    EXPECT_THAT((QStringList{stake_on(0), stake_on(1), stake_on(9), total_bet(), balance()}),
                ElementsAre("5", "", "20", "25", "1000.00"));

    click("fortune_bet_ok_btn");
    // Runs past the tick at 10, which would send unconfirmed stakes, to the one at 5, which asks
    // for the result.
    run_to(5);
    EXPECT_EQ(server.count("/api/bet"), 0);
    EXPECT_EQ(server.count("/api/win"), 1);
}

TEST_F(RoundClockTest, StakesWithoutATotalCannotBeCancelledForPoints)
{
    // The total of 0 overrules the 500 on number 2. If the stake were put on the board, taking it
    // back would raise the balance to 1500.00.
    join(40, {{"fortune_total_bet", 0}, {"bet2_value", 500}});
    EXPECT_EQ(stake_on(2), "");
    secondary_press("fortune_bet2");
    EXPECT_EQ(balance(), "1000.00");
}

TEST_F(RoundClockTest, ActsAtThirtyFifteenTenAndFiveSeconds)
{
    join(40);
    run_to(31);
    EXPECT_EQ(server.count("/api/time"), 0);
    run_to(30);
    EXPECT_EQ(server.only_request("/api/time").post().form, "game_id=18");

    run_to(16);
    EXPECT_FALSE(control("time_blink").is_playing());
    run_to(15);
    EXPECT_TRUE(control("time_blink").is_playing());
    run_to(11);
    EXPECT_TRUE(can_stake());

    run_to(10);
    EXPECT_FALSE(can_stake());
    EXPECT_FALSE(control("time_blink").is_playing());
    EXPECT_EQ(info(), "Bet Time Over");
    EXPECT_EQ(server.count("/api/bet"), 0);
    // At 10 seconds betting is closed but a chip can still be chosen; at 9 the press on the 10
    // chip is ignored, so the 5 chip keeps frame 2.
    click("fortune_coin_5");
    run_to(9);
    click("fortune_coin_10");
    EXPECT_EQ(frame_of("fortune_coin_5"), 2) << "the chips lock below ten seconds";

    run_to(6);
    EXPECT_EQ(server.count("/api/win"), 0);
    run_to(5);
    EXPECT_EQ(server.only_request("/api/win").post().form, "uid=17&game_id=18&dev=2");
    EXPECT_EQ(countdown(), "0 : 5");
}

TEST_F(RoundClockTest, ACorrectionLengthensTheNextRoundOnly)
{
    join(31);
    run_to(30);
    // The reply is 8 seconds below the clock's 30, so the next round lasts 68. Where play_out
    // ends, an uncorrected clock shows 56; here it stands at 64, above what is displayed, hence
    // the 0. At 51 by the usual count it shows 59.
    server.only_request("/api/time").reply({{"seconds", "22"}});
    play_out(3);
    EXPECT_EQ(countdown(), "0 : 0") << "seconds beyond the round's length are not shown";
    run_to(51);
    EXPECT_EQ(countdown(), "0 : 59");

    // From 59 this reaches 5, where the result is asked for. Six seconds later the following round
    // shows 59, so it has the usual 60 seconds and the 8 were added just once.
    advance(54s);
    draw(3);
    advance(6s);
    EXPECT_EQ(countdown(), "0 : 59");
}

TEST(RoundTimeReply, LeavesTheGameUnlessItTellsANearEnoughTime)
{
    // 21 and 39 are both 9 seconds away from 30 and are refused, while the 22 in the test before,
    // 8 away, is accepted. The stake was never sent, so leaving gives the 100 back.
    for (const char* body : {R"({"seconds":21})", R"({"seconds":39})", R"({"seconds":"soon"})", "<html>"}) {
        TargetPlayer player;
        player.join(31);
        player.stake(3, 100);
        player.run_to(30);
        player.server.only_request("/api/time").reply_with_text(body);
        EXPECT_EQ(player.screen(), "lobby") << body;
        EXPECT_EQ(player.session().game_balance, 1000) << body;
    }
}

TEST_F(RoundClockTest, AFailedTimeRequestOrAReplyFromAnEarlierRoundChangesNothing)
{
    join(31);
    run_to(30);
    const Request stalled = server.only_request("/api/time");
    play_out(3);
    run_to(30);
    const Request garbled = server.last_request("/api/time");
    play_out(3);
    run_to(30);
    server.last_request("/api/time").fail();
    // Both replies belong to rounds that are over. Taken as current, the 35 would shift the next
    // round by 5 seconds and the unreadable one would leave the game.
    stalled.reply({{"seconds", 35}});
    garbled.reply_with_text("<html>");

    play_out(3);
    EXPECT_EQ(countdown(), "0 : 56");
}

TEST_F(RoundClockTest, ACorrectionDoesNotOutliveItsVisit)
{
    // 33 is near enough to leave a correction pending, so the game has to be left by its button;
    // 21 is too far off and has led to the lobby already.
    for (const int server_seconds : {33, 21}) {
        join(31);
        run_to(30);
        server.last_request("/api/time").reply({{"seconds", server_seconds}});
        if (screen() != "lobby")
            click("fortune_exit_btn");

        // Joining below 30 seconds sends no new time request, so a shift in the next round could
        // only come from the earlier visit.
        join(20);
        play_out(3);
        EXPECT_EQ(countdown(), "0 : 56") << server_seconds;
        click("fortune_exit_btn");
    }
}

TEST_F(RoundClockTest, LeavingGivesBackOnlyAStakeThatWasNeverSent)
{
    join(40);
    stake(3, 100);
    sounds.events.clear();
    click("fortune_exit_btn");
    EXPECT_EQ(text_of("balance_txt"), "1000");
    EXPECT_THAT(sounds.events, ElementsAre(sound::exit_snd, rig::SoundLog::all_stopped));

    // Joining starts from 1000 again, so the 900 in this case and the next each reflect a single
    // stake of 100.
    join(40);
    stake(3, 100);
    click("fortune_bet_ok_btn");
    click("fortune_exit_btn");
    EXPECT_EQ(text_of("balance_txt"), "900") << "in flight";

    join(40);
    bet(3, 100);
    click("fortune_exit_btn");
    EXPECT_EQ(text_of("balance_txt"), "900") << "accepted";
}

TEST_F(RoundClockTest, LeavingEndsTheClockTheSpinAndTheAskingAgain)
{
    join(5);
    // Told to wait, the game would ask again a second later. Two minutes also cover the ticks at
    // 30 and 5 of later rounds, so a total of 1 shows that nothing ran on after the exit.
    server.only_request("/api/win").reply({{"status", "wait"}});
    click("fortune_exit_btn");
    advance(2min);
    EXPECT_EQ(server.count("/api/win") + server.count("/api/time"), 1);

    join(1);
    draw(3);
    advance(2s);
    ASSERT_TRUE(is_spinning());
    click("fortune_exit_btn");
    // Cleared after leaving, so the sounds of the exit itself do not count, and one from the
    // abandoned spin would.
    sounds.events.clear();
    advance(10s);
    EXPECT_THAT(sounds.events, testing::IsEmpty());
}

} // namespace
} // namespace orvanto::fun
