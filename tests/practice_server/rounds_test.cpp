/*
 * Follows bets through timed rounds: when a round is drawn, who is told of the result and when a
 * win reaches the balance. The draw comes five seconds before the round's end, and as a rule
 * /api/win tells of it until 30 seconds into the next round. Games 140 and 141 pay into the
 * balance at the draw, while 16 to 19 hold a win from the round's end until it is taken. The tests
 * set now and next_draw by hand, and next_draw must be in place before the call that brings about
 * the draw.
 */
#include "tests/practice_server/server_fixture.h"

namespace orvanto::practice {
namespace {

using PracticeRounds = ServerFixture;

TEST_F(PracticeRounds, EveryGameIsDrawnFiveSecondsBeforeItsEndAndAnswersIntoTheNextRound)
{
    struct Case {
        QByteArray id;
        std::chrono::seconds length;
        QString elapsed_key;
        QString start_history_key;
        QString win_history_key;
        int history_length;
    };
    const std::vector<Case> cases{
        {"140", 80s, "time", "history", "history", 13},
        {"141", 60s, "time", "history", "history", 13},
        {"16", 60s, "roulette_time", "roulette_history", "history", 5},
        {"18", 60s, "fortune_time", "fortune_history", "history", 10},
        {"19", 60s, "roulette_time", "roulette_history", "history", 10},
        {"17", 120s, "tripple_time", "tripple_history_tripples", "tripple_history_tripples", 5},
    };
    std::chrono::seconds round_start = 0s;
    for (const Case& game : cases) {
        SCOPED_TRACE(game.id.toStdString());
        next_draw = {.result = 1};
        // This is one millisecond before the draw. In an 80 s round that is 74.999 s in, so the
        // elapsed time reads 74, six less than the length.
        now = round_start + game.length - 5001ms;
        const QJsonValue start = call("/api/start", game.id);
        QJsonArray history = start[game.start_history_key].toArray();
        EXPECT_EQ(history.size(), game.history_length);
        EXPECT_EQ(start["game_play"].toInt(), round_start / game.length + 1);
        EXPECT_EQ(start[game.elapsed_key].toInt(), game.length.count() - 6);
        EXPECT_EQ(call("/api/time", game.id)["seconds"], start[game.elapsed_key]);
        EXPECT_EQ(call("/api/win", game.id)["status"], "wait");

        next_draw = {.result = 7};
        now += 1ms;
        EXPECT_EQ(call("/api/win", game.id)["winNumber"], 7);
        EXPECT_EQ(call("/api/start", game.id)[game.start_history_key], history) << "finished rounds only";

        // A different draw from here on shows that the round keeps its 7 and is not drawn again.
        next_draw = {.result = 8};
        history.removeFirst();
        history.append(7);
        // This is 29.999 s into the next round, the last millisecond in which the result is still
        // given.
        now += 34999ms;
        EXPECT_EQ(call("/api/win", game.id)[game.win_history_key], history);
        EXPECT_EQ(call("/api/start", game.id)[game.start_history_key], history);
        now += 1ms;
        EXPECT_EQ(call("/api/win", game.id)["status"], "wait");
        // The lengths all divide 240 s, so the next game also begins at the start of a round.
        round_start += 240s;
    }
}

// A fun game's player whose request is held up asks after the result is no longer kept. Their own round, which they
// have not been told of, still is: its result and win are those that came in time to a player who bet the same.
TEST_F(PracticeRounds, AFunPlayerIsToldOfTheRoundThatTheirBetRodeOnHoweverLateTheyAsk)
{
    struct Case {
        QByteArray id;
        std::chrono::seconds length;
        int spot;
        int result;
    };
    const std::vector<Case> cases{
        {"16", 60s, 20, 17},
        {"19", 60s, 3, 1},
        {"18", 60s, 3, 3},
        {"17", 120s, 9, 9},
    };
    // The clock moves on between the two replies compared, so their time differs while everything
    // else must agree.
    const auto without_time = [](const QJsonValue& reply) {
        QJsonObject object = reply.toObject();
        object.remove("time");
        return QJsonValue(object);
    };
    std::chrono::seconds round_start = 0s;
    for (const Case& game : cases) {
        SCOPED_TRACE(game.id.toStdString());
        now = round_start;
        for (const char* player : {"ann", "bob", "cy"}) {
            log_in(player, "secret");
            bet(game.id, {{game.spot, "2"}});
        }
        next_draw = {.result = game.result, .multiplier = 2};
        now = round_start + game.length - 5s;
        // The token is that of the last login, so this is cy's reply, against which ann's late one
        // is measured.
        const QJsonValue in_time = call("/api/win", game.id);
        EXPECT_GT(in_time["winAmount"].toDouble(), 0);

        // This is one second past the 30 for which the result is given to everybody.
        now = round_start + game.length + 31s;
        log_in("ann", "secret");
        EXPECT_EQ(without_time(call("/api/win", game.id)), without_time(in_time));
        EXPECT_EQ(call("/api/win", game.id)["status"], "wait") << "told once, then of the running round";
        log_in("bob", "secret");
        call("/api/start", game.id);
        EXPECT_EQ(call("/api/win", game.id)["status"], "wait") << "a start tells of the round before";
        log_in("dee", "secret");
        EXPECT_EQ(call("/api/win", game.id)["status"], "wait") << "without a bet, of the running round";
        round_start += 240s;
    }
}

TEST_F(PracticeRounds, OnlyRoundsThatSomeoneCanSeeAreDrawnAndEachOnce)
{
    now = 54s;
    call("/api/start", "141");
    EXPECT_EQ(draws_made, 0);

    // Round 100001 begins here. Its history shows 13 rounds, so 13 draws are made and not one for
    // each round gone by, and the second call adds none.
    now = 100000 * 60s;
    EXPECT_EQ(call("/api/start", "141")["game_play"], 100001);
    call("/api/start", "141");
    EXPECT_EQ(draws_made, 13);
}

TEST_F(PracticeRounds, ASecondBetInARoundJoinsTheFirst)
{
    const QByteArray stale = "&game_play=99&current_balance=-1";
    // Round 2 of game 18 and round 1 of game 17 both end at 120 s, so this is just before the draw
    // of either.
    now = 115s - 1ms;
    EXPECT_EQ(post("/api/bet", bet_form("18", {{2, "5"}}) + stale)["status"], true);
    EXPECT_EQ(bet("17", {{2, "5"}})["status"], true);
    EXPECT_EQ(bet("18", {{3, "5"}})["status"], true);
    EXPECT_EQ(bet("18", {{3, "2"}})["status"], true);
    EXPECT_EQ(credit(), 9983);
    const QJsonValue reentry = call("/api/start", "18");
    EXPECT_EQ(reentry["bet2_value"], 5);
    EXPECT_EQ(reentry["bet3_value"], 7);
    EXPECT_EQ(reentry["fortune_total_bet"], 12);

    next_draw = {.result = 3};
    now = 120s;
    EXPECT_EQ(bet("18", {{3, "1"}})["status"], true);
    // The stakes of 5 and 2 on spot 3 have become 7, which pays ten times; with the new 1 it would
    // be 80.
    EXPECT_EQ(call("/api/win", "18")["winAmount"], 70) << "the new bet has no part in the last round";
    EXPECT_EQ(server.books("ann").won, 70);
}

TEST_F(PracticeRounds, ALateBetIsPlayedOnTheDrawOfTheRoundThatItNames)
{
    const auto late_bet = [this](const QByteArray& game_id, const Chips& chips, const QByteArray& game_play) {
        return post("/api/bet", bet_form(game_id, chips) + "&game_play=" + game_play)["status"];
    };
    next_draw = {.result = 3};
    now = 56s;
    // This call fixes the draw of round 1 at 3. The bet of 5 that follows is still played on it
    // and wins 50.
    EXPECT_EQ(call("/api/win", "18")["winAmount"], 0);
    EXPECT_EQ(late_bet("18", {{3, "5"}}, "1"), true);
    EXPECT_EQ(call("/api/win", "18")["winAmount"], 50);
    EXPECT_EQ(call("/api/start", "18")["fortune_won_amount"], 0) << "a fun win waits for the round's end";

    // Game 18 keeps its 3 for round 1. The 17 goes to rounds drawn only now, such as round 1 of
    // games 16 and 141.
    next_draw = {.result = 17};
    now = 70s;
    EXPECT_EQ(late_bet("18", {{3, "1"}}, "1"), true);
    EXPECT_EQ(call("/api/win", "18")["winAmount"], 60) << "the two bets of round 1";
    EXPECT_EQ(late_bet("16", {{20, "2"}}, "1"), true);
    EXPECT_EQ(call("/api/start", "16")["roulette_won_amount"], 72) << "round 1 has ended";
    EXPECT_EQ(late_bet("141", {{19, "2"}}, "1"), true);
    EXPECT_EQ(late_bet("18", {{4, "1"}}, "0"), true) << "too old a round names none";
    EXPECT_EQ(call("/api/start", "18")["fortune_total_bet"], 1);
    // Only the 70 from game 141 has been paid in. The 60 of game 18 and the 72 of game 16 still
    // wait to be taken.
    EXPECT_EQ(credit(), 10000 - 5 - 1 - 2 - 2 + 70 - 1);
}

TEST_F(PracticeRounds, ATablePaysAtTheDrawEvenIfThePlayerHasLeft)
{
    bet("140", {{19, "10"}});
    bet("141", {{19, "2"}});
    EXPECT_EQ(call("/api/start", "141")["winNumber"], -1);

    next_draw = {.result = 17, .multiplier = 2};
    now = 55s;
    const QJsonValue reply = call("/api/win", "141");
    EXPECT_EQ(reply["winAmount"], 140);
    EXPECT_EQ(reply["bonus"], 2);
    EXPECT_EQ(reply["credit"], 10128);
    EXPECT_EQ(call("/api/start", "141")["winNumber"], 17);

    // Game 140 was drawn at 75 s and paid 10 * 35 * 2 = 700 without a call for that game since the
    // bet, which takes 10128 to 10828.
    now = 115s;
    EXPECT_EQ(call("/api/win", "141")["winAmount"], 0);
    EXPECT_EQ(credit(), 10828);
}

TEST_F(PracticeRounds, AFunWinWaitsFromItsRoundsEndUntilItIsTakenOnce)
{
    bet("18", {{3, "5"}});
    next_draw = {.result = 3, .multiplier = 4};
    // The draw was at 55 s but the round ends at 60 s, so a start still shows the stake and no
    // win, while /api/win already tells of 5 * 10 * 4 = 200.
    now = 57s;
    const QJsonValue reentry = call("/api/start", "18");
    EXPECT_EQ(reentry["bet3_value"], 5);
    EXPECT_EQ(reentry["fortune_total_bet"], 5);
    EXPECT_EQ(reentry["fortune_won_amount"], 0);
    EXPECT_EQ(reentry["win_position"], 1);
    const QJsonValue result = call("/api/win", "18");
    EXPECT_EQ(result["winAmount"], 200);
    EXPECT_EQ(result["fortune_joker"], 4);
    EXPECT_EQ(result["fortune_finalposition"], 3);

    next_draw = {.result = 6, .multiplier = 2};
    // Round 3 is running and round 2 has finished on 6. The take below reports that latest result,
    // not the 3 that won.
    now = 140s;
    const QJsonValue later = call("/api/start", "18");
    EXPECT_EQ(later["fortune_won_amount"], 200);
    EXPECT_EQ(later["fortune_total_bet"], 0);
    EXPECT_EQ(later["credit"], 9995);
    EXPECT_EQ(call("/api/take", "16")["balance"], 9995) << "each game keeps its own win";

    const QJsonValue taken = call("/api/take", "18");
    EXPECT_EQ(taken["status"], true);
    EXPECT_EQ(taken["balance"], 10195);
    EXPECT_EQ(taken["game_play"], 3);
    EXPECT_EQ(taken["winNumber"], 6);
    EXPECT_EQ(taken["fortune_joker"], 2);
    // A second take gives the same reply, so the win is not paid twice.
    EXPECT_EQ(call("/api/take", "18"), taken);
}

TEST_F(PracticeRounds, AWinJoinsOneThatIsStillUntaken)
{
    bet("19", {{3, "1"}});
    now = 60s;
    bet("19", {{3, "2"}});
    now = 120s;
    // The wins of both rounds add up: 36 * 1 + 36 * 2 = 108.
    EXPECT_EQ(call("/api/start", "19")["roulette_won_amount"], 108);
}

TEST_F(PracticeRounds, TheFunRoulettesHandBackStakesByNameAndKeepTheirWheelFromJumping)
{
    bet("16", {{40, "1"}, {45, "2"}, {159, "3"}});
    bet("19", {{41, "4"}});
    const QJsonValue start = call("/api/start", "16");
    EXPECT_EQ(start["pt00_value"], 1);
    EXPECT_EQ(start["split_0_00_value"], 2);
    EXPECT_EQ(start["black_value"], 3);
    EXPECT_EQ(start["roulette_total_bet"], 6);
    EXPECT_EQ(call("/api/start", "19")["split_0_3_value"], 4);

    now = 116s;
    const QJsonValue result = call("/api/win", "19");
    EXPECT_EQ(result["time"], 56);
    EXPECT_EQ(result["roulette_bot_rotation"], -161);
    // Both calls must give the same angle, or the wheel would jump when a player comes back to the
    // game.
    EXPECT_EQ(call("/api/start", "19")["bot_rotation_value"], -161);
}

TEST_F(PracticeRounds, TheTripleChanceHandsBackThreeBoardsAndKeepsThreeHistories)
{
    // Three-digit stakes come back on boards of 100 places each, so 907 is found at place 7 of
    // board 9.
    bet("17", {{9, "1"}, {10 + 42, "2"}, {110 + 907, "3"}});
    const QJsonValue start = call("/api/start", "17");
    EXPECT_EQ(start["single_bets"][9], 1);
    EXPECT_EQ(start["double_bets"][42], 2);
    EXPECT_EQ(start["tripple_bets9"][7], 3);
    EXPECT_EQ(start["tripple_bets9"].toArray().size(), 100);

    next_draw = {.result = 345};
    now = 120s;
    EXPECT_EQ(call("/api/start", "17")["tripple_win_position"], 345);
    const QJsonValue taken = call("/api/take", "17");
    // Index 4 is the newest of five entries. The one draw of 345 enters the three histories as 5,
    // 45 and 345.
    EXPECT_EQ(taken["tripple_history_singles"][4], 5);
    EXPECT_EQ(taken["tripple_history_doubles"][4], 45);
    EXPECT_EQ(taken["tripple_history_tripples"][4], 345);
}

} // namespace
} // namespace orvanto::practice
