/*
 * Checks what bets cost, what they win and which are turned away. In the games with rounds, a test
 * places stakes by spot number, sets next_draw and moves now past the end of the round, after
 * which the books show the outcome. Game 65 has no rounds: a spin needs a play id from /api/init
 * and is settled in its own reply.
 */
#include "tests/practice_server/server_fixture.h"

#include <random>

namespace orvanto::practice {
namespace {

class PracticeBets : public ServerFixture {
protected:
    // Every round length divides this, so it moves all games to the start of a round.
    static constexpr auto cycle = 240s;

    QByteArray open_play() { return QByteArray::number(call("/api/init", "65")["play_id"].toInt()); }
    QJsonValue spin(const QByteArray& play_id, const Chips& chips)
    {
        return post("/api/bet", bet_form("65", chips) + "&uniqid=" + play_id);
    }
};

TEST_F(PracticeBets, EachSpotPaysItsFactorTimesTheMultiplier)
{
    struct Case {
        QByteArray game_id;
        Chips chips;
        Draw draw;
        double win;
    };
    // On game 18, a 5 on the drawn spot wins 5 * 10 * 4 = 200 and the 7 beside it is lost. Game 17
    // leaves the multiplier out. Its spots stand for the last digit, from 10 on for the last two
    // and from 110 on for all three, so a draw of 507 pays spots 7, 17 and 617, but not 117, which
    // is 007.
    const std::vector<Case> cases{
        {"140", {{19, "10"}}, {17}, 350},
        {"140", {{41, "1"}, {1, "10"}}, {3}, 17.5 + 120},                  // split 0-3, trio 0-2-3
        {"141", {{99, "1"}, {121, "10"}, {133, "100"}}, {2}, 8.75 + 720},  // corner, street, line
        {"141", {{144, "1"}, {147, "10"}, {154, "100"}}, {1, 3}, 233 * 3}, // column, dozen, red
        {"141", {{144, "1"}, {153, "10"}, {155, "100"}}, {0, 3}, 0},
        {"19", {{3, "1"}, {39, "10"}, {99, "100"}}, {1, 2}, (36 + 180 + 900) * 2},
        {"16", {{40, "1"}, {45, "10"}, {2, "100"}, {3, "7"}}, {37}, 36 + 180 + 1200},
        {"18", {{3, "5"}, {4, "7"}}, {3, 4}, 200},
        {"17", {{7, "1"}, {10 + 7, "10"}, {110 + 507, "100"}, {110 + 7, "3"}}, {507, 5}, 9 + 900 + 90000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        const Points won_before = server.books("ann").won;
        // The form also claims a win value of 999, which must not affect what is paid.
        ASSERT_EQ(post("/api/bet", bet_form(c.game_id, c.chips) + "&roulette_win_values=999")["status"], true);
        next_draw = c.draw;
        now += cycle;
        EXPECT_EQ(server.books("ann").won - won_before, c.win);
    }
}

TEST_F(PracticeBets, ASpotTakesItsMaximumAndNoMore)
{
    next_draw = {.result = 0};
    // Spot 2 is the number 0 and pays 35 * 5000. The opening 10000 could not cover a stake of
    // 50000.
    spin(open_play(), {{2, "5000"}}); // wins enough for the highest limits

    struct Case {
        QByteArray game_id;
        int spot;
        int maximum;
    };
    const std::vector<Case> cases{
        {"140", 0, 5000},    {"140", 38, 5000},   {"140", 39, 6000},   {"140", 120, 6000},
        {"140", 121, 8000},  {"140", 133, 50000}, {"140", 146, 30000}, {"140", 147, 50000},
        {"141", 155, 50000}, {"16", 159, 5000},   {"19", 155, 5000},   {"18", 9, 5000},
        {"17", 9, 5000},     {"17", 10, 1000},    {"17", 110, 100},    {"17", 1109, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game_id.toStdString() + ' ' + std::to_string(c.spot));
        EXPECT_EQ(bet(c.game_id, {{c.spot, QByteArray::number(c.maximum + 1)}})["message"],
                  "A stake is above its spot's maximum");
        EXPECT_EQ(bet(c.game_id, {{c.spot, QByteArray::number(c.maximum)}})["status"], true);
        now += cycle;
    }
}

TEST_F(PracticeBets, ABadBetChangesNothingAndMayBePutRight)
{
    const QByteArray play_id = open_play();
    for (const QByteArray game_id : {"140", "16", "18", "17", "65"}) {
        const QByteArray good = bet_form(game_id, {{2, "5"}});
        // Some of these would pass a check of the total alone: 2.5 + 2.5 and 10 - 5 both make 5,
        // like the good form. Stakes of 5000, 5000 and 1 are each within their maximum but add up
        // to 10001, more than the balance.
        const std::vector<QByteArray> bad_forms{
            bet_form(game_id, {}),
            bet_form(game_id, {{2, "2.5"}, {3, "2.5"}}),
            bet_form(game_id, {{2, "10"}, {3, "-5"}}),
            bet_form(game_id, {{2, "5"}, {3, "x"}}),
            bet_form(game_id, {{2, "5"}, {3, "0,0"}}),
            bet_form(game_id, {{2, "5000"}, {3, "5000"}, {4, "1"}}),
            good + "&total_bet=4&bet=4",
            good + "&total_bet=nan&bet=nan",
            good + "&bet_values=[0,0,5]&bet_tripple9=0",
            "game_id=" + game_id,
        };
        const QJsonValue before = credit();
        for (const QByteArray& form : bad_forms) {
            SCOPED_TRACE(form.left(80).toStdString());
            const QJsonValue reply = post("/api/bet", form + "&uniqid=" + play_id);
            EXPECT_EQ(reply["status"], game_id == "17" ? QJsonValue("fail") : QJsonValue(false));
            EXPECT_EQ(credit(), before);
        }
        // The refused forms carried this same play id, so for game 65 this shows that a refusal
        // does not spend it.
        EXPECT_EQ(post("/api/bet", good + "&uniqid=" + play_id)["status"], true);
    }
}

TEST_F(PracticeBets, ASpinIsPaidAtOnceAndNeedsTheLastPlayIdUnspent)
{
    EXPECT_EQ(spin("0", {{19, "10"}})["status"], false);
    const QByteArray stale = open_play();
    const QByteArray play_id = open_play();
    EXPECT_EQ(spin(stale, {{19, "10"}})["status"], false);

    next_draw = {.result = 17, .multiplier = 5};
    const QJsonValue reply = spin(play_id, {{19, "10"}});
    EXPECT_EQ(reply["win_position"], 17);
    EXPECT_EQ(reply["won"], 350);

    EXPECT_EQ(spin(play_id, {{19, "10"}})["status"], false);
    const QJsonValue init = call("/api/init", "65");
    // One stake of 10 and one win of 350 make 10340: the refused spins cost nothing, and the
    // multiplier of 5 did not raise the win.
    EXPECT_EQ(init["credit"], 10340);
    EXPECT_EQ(init["user_id"], log_in("ann", "secret")["uid"]);
}

TEST_F(PracticeBets, TheBooksBalanceAfterEveryCallOfARandomPlayer)
{
    const QByteArrayList game_ids{"140", "141", "16", "17", "18", "19", "65"};
    const QByteArrayList paths{"/api/bet", "/api/bet", "/api/start", "/api/win", "/api/take"};
    std::mt19937 random(1);
    const auto below = [&](qsizetype count) { return static_cast<int>(random() % count); };

    bool saw_untaken = false;
    for (int step = 0; step < 2000; ++step) {
        now += below(9000) * 1ms;
        next_draw = {.result = below(10), .multiplier = 1 + below(3)};
        const QByteArray form = bet_form(game_ids[below(game_ids.size())], {{below(10), "3"}});
        post(paths[below(paths.size())], form + "&uniqid=" + open_play());

        const Books books = server.books("ann");
        // Points are either in the balance or waiting to be taken. Together they must equal the
        // opening sum less stakes plus wins, whether the call was accepted or refused.
        ASSERT_EQ(books.balance + books.untaken, books.opening - books.staked + books.won) << "step " << step;
        saw_untaken |= books.untaken > 0;
    }
    // Had no win ever been left waiting, the check above would have passed without testing that
    // part of the sum.
    EXPECT_TRUE(saw_untaken);
}

} // namespace
} // namespace orvanto::practice
