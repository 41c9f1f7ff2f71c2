// Sending a round's stakes, and what each answer leads to.
#include "tests/fun_games/target_player.h"

namespace orvanto::fun {
namespace {

using RoundBetTest = TargetTest;

TEST_F(RoundBetTest, BetOkSendsTheStakesOnceAndAnAcceptanceLocksThem)
{
    join(40);
    // Pressed with nothing staked, this must send nothing, or the request read below would not be
    // the only one.
    click("fortune_bet_ok_btn");
    stake(0, 5);
    stake(7, 100);
    click("fortune_bet_ok_btn");
    // The first press has its request in flight, so this one must not send the same stakes again.
    click("fortune_bet_ok_btn");
    EXPECT_FALSE(can_stake());
    EXPECT_FALSE(is_lit("fortune_bet_ok_btn"));

    // The place in bet_values is the number staked on: 5 on 0 and 100 on 7. The balance sent has
    // the stakes taken off already, 1000 - 105 = 895.
    const Request request = server.only_request("/api/bet");
    EXPECT_EQ(QByteArray::fromPercentEncoding(request.post().form),
              "game_id=18&dev=2&uid=17&bet_values=[5,0,0,0,0,0,0,100,0,0]&current_balance=895&total_bet=105"
              "&game_play=40");
    request.reply({{"status", true}});
    click("fortune_coin_1");
    // Staking 100 on 7 left the 100 chip selected. Its frame stays at 2 because the press on the 1
    // chip is ignored once the bet is locked.
    EXPECT_EQ(frame_of("fortune_coin_100"), 2);

    click("fortune_bet_ok_btn");
    run_to(9);
    EXPECT_EQ(server.count("/api/bet"), 1);
    EXPECT_EQ(info(), "Your Bet has been Accepted");
}

TEST(RoundBetBalance, IsSentAsTheDecimalThatItsFiguresGive)
{
    struct Case {
        const char* way;
        Points credit;
        std::function<void(TargetPlayer&)> play;
        QString balance;
    };
    // 924.07 and 100 make 1024.0700000000002 in plain doubles, and 1024.07 less 100 makes 924.0699999999999.
    for (const Case& row : std::vector<Case>{
             {"a stake taken back", 1024.1,
              [](TargetPlayer& player) {
                  // 1024.1 - 1000 - 5 leaves 19.1, and taking the 5 back from number 7 makes 24.1.
                  player.stake(2, 1000);
                  player.stake(7, 5);
                  player.secondary_press("fortune_bet7");
              },
              "24.1"},
             {"a stake cancelled", 2024.07,
              [](TargetPlayer& player) {
                  // 2024.07 - 1100 leaves 924.07. Cancelling returns the 100 and leaves the 1000
                  // staked, so the sum is the first one named above.
                  player.stake(2, 1000);
                  player.stake(7, 100);
                  player.click("fortune_cancel_spc");
              },
              "1024.07"},
             {"the previous bet", 1124.07,
              [](TargetPlayer& player) {
                  // The 100 on 3 is lost to a 5, which leaves 1024.07. Repeating the bet takes 100
                  // off again, the second sum named above.
                  player.bet(3, 100);
                  player.play_out(5);
                  player.click("fortune_previous_btn");
              },
              "924.07"},
         }) {
        SCOPED_TRACE(row.way);
        TargetPlayer player;
        player.join(40, {{"credit", row.credit}});
        row.play(player);
        player.click("fortune_bet_ok_btn");
        // Compared as text, so a stray digit from double arithmetic would show.
        EXPECT_EQ(player.server.last_request("/api/bet").field("current_balance"), row.balance);
    }
}

TEST_F(RoundBetTest, TheClockSendsUnconfirmedStakesAndEndsAHold)
{
    join(11);
    // The button is held down and never released, so it goes on adding chips of 1. The tick at 10
    // seconds comes after one of the three seconds, ends the hold and sends the 7 staked by then;
    // the rest of the time must add nothing to the board.
    press("fortune_bet3");
    advance(3s);
    EXPECT_EQ(server.only_request("/api/bet").field("total_bet"), "7");
    EXPECT_EQ(total_bet(), "7");
    EXPECT_NE(info(), "Bet Time Over");
}

TEST_F(RoundBetTest, TheClockDoesNotSendABetThatIsInFlight)
{
    join(11);
    stake(3);
    click("fortune_bet_ok_btn");
    run_to(10);
    EXPECT_EQ(server.count("/api/bet"), 1);
    // Without an acceptance the closing message is shown even though a bet is out; an accepted bet
    // keeps its own message instead.
    EXPECT_EQ(info(), "Bet Time Over");
}

TEST(RoundBetReply, AnythingButAStrictTrueEndsTheVisitAndIsNeverSentAgain)
{
    struct Case {
        const char* body; // none: the connection is cut
        const char* screen;
        Points balance;
    };
    // Only a JSON true accepts, so "true" and 1 count as failures. "Expired" ends the session only
    // beside a JSON false; with 0 it leads to the lobby like the others, where the 100 staked is
    // back in the balance of 1000.
    const std::vector<Case> cases{{R"({"status":"true"})", "lobby", 1000},
                                  {R"({"status":1})", "lobby", 1000},
                                  {R"({"status":"fail"})", "lobby", 1000},
                                  {R"({"status":false,"msg":"Closed"})", "lobby", 1000},
                                  {R"({"status":0,"msg":"Expired"})", "lobby", 1000},
                                  {R"({"status":false,"msg":"Expired"})", "login", 0},
                                  {"<html>", "lobby", 1000},
                                  {nullptr, "lobby", 1000}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.body ? row.body : "cut");
        TargetPlayer player;
        player.join(12);
        player.stake(3, 100);
        player.click("fortune_bet_ok_btn");
        const Request request = player.server.only_request("/api/bet");
        row.body ? request.reply_with_text(row.body) : request.fail();
        // Five seconds from 12 run past the tick at 10, which sends unconfirmed stakes, so a
        // second request would have had its chance to go out.
        player.advance(5s);

        EXPECT_EQ(player.screen(), row.screen);
        EXPECT_EQ(player.session().game_balance, row.balance);
        EXPECT_EQ(player.server.count("/api/bet"), 1);
    }
}

TEST(RoundBetReply, ARefusalGivesTheStakesBackToTheDecimalsOfTheirFigures)
{
    // 924.07 and 100 make 1024.0700000000002 in plain doubles.
    for (const bool is_settled_first : {false, true}) {
        SCOPED_TRACE(is_settled_first ? "after its round was settled" : "in its round");
        TargetPlayer player;
        player.join(15, {{"credit", 1024.07}});
        player.stake(3, 100);
        player.click("fortune_bet_ok_btn");
        // The 100 on 3 loses to a 7 while its bet is still unanswered. The refusal that follows
        // must return it all the same: 924.07 + 100 = 1024.07.
        if (is_settled_first)
            player.play_out(7);
        player.server.only_request("/api/bet").reply({{"status", false}, {"msg", "Closed"}});

        ASSERT_EQ(player.screen(), "lobby");
        EXPECT_EQ(player.text_of("balance_txt"), "1024.07");
    }
}

TEST_F(RoundBetTest, AnAcceptanceFromAnEarlierVisitDoesNotCoverNewStakes)
{
    join(40);
    stake(3);
    click("fortune_bet_ok_btn");
    const Request stalled = server.only_request("/api/bet");
    click("fortune_exit_btn");

    join(20);
    stake(4, 50);
    // If this reply counted for the new visit, the 50 on 4 would pass for accepted, the tick at 10
    // would send nothing, and the last request would still be the first visit's.
    stalled.reply({{"status", true}});
    run_to(10);
    EXPECT_EQ(server.last_request("/api/bet").field("total_bet"), "50");
}

TEST_F(RoundBetTest, AnAcceptanceAfterItsRoundWasSettledDoesNotCoverNewStakes)
{
    join(12);
    stake(3);
    // Nobody presses BETOK here: the clock sends the stake on 3 at 10 seconds, and its reply is
    // held back until the next round has a stake of its own.
    run_to(10);
    const Request held_back = server.only_request("/api/bet");
    play_out(4);
    stake(5, 50);
    held_back.reply({{"status", true}});
    run_to(10);
    EXPECT_EQ(server.last_request("/api/bet").field("bet_values"), "[0,0,0,0,0,50,0,0,0,0]");
}

} // namespace
} // namespace orvanto::fun
