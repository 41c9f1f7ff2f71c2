// The timed tables on a slow network: replies that come late, or after those of later requests.
#include "tests/roulette_tables/players.h"

namespace orvanto::roulette {
namespace {

const QString confirm = "rltGrn_60_Bet_Confirm";

TEST(LateReplies, AnAcceptanceMarksOnlyTheBetItAnswers)
{
    AtGreenTable player(11);
    player.click("pt17");
    player.await_request("/api/bet");
    const Request round_500_bet = player.server.only_request("/api/bet");
    player.finish_round({{"credit", 998}, {"winNumber", 4}});
    player.await_request("/api/start");
    player.realign(70);
    player.advance_until([&] { return player.is_open(); });
    player.advance(2s);
    player.click_each({"pt18", confirm});

    round_500_bet.reply({{"status", true}});
    EXPECT_FALSE(player.is_shown(confirm));
    EXPECT_FALSE(player.is_shown("rltGrn_60_Msg"));

    player.server.last_request("/api/bet").reply({{"status", true}});
    EXPECT_TRUE(player.is_shown(confirm));
    EXPECT_EQ(player.frame_of(confirm), 2);
    EXPECT_EQ(player.frame_of("rltGrn_60_Msg"), 5);
}

// A confirmed bet of 10 and a start reply whose request went before it or after it. The table cannot tell whether the
// server booked a bet sent after the start was asked before or after it answered, since requests need not reach it
// in the order sent: it takes the stakes off such a credit only where the credit covers them.
TEST(LateReplies, AStartReplysCreditKnowsTheBetsThatWentBeforeItsRequestAndThoseItCannotCover)
{
    struct Case {
        const char* what;
        bool asked_again; // the start is asked again once the bet is with the server
        Points balance;   // before the bet
        Points credit;
        Points shown;
    };
    const std::vector<Case> cases{
        {"asked before the bet, answered before the server booked it", false, 1000, 1000, 990},
        {"asked again after the bet", true, 1000, 990, 990},
        {"asked before the bet, answered after the server booked it", false, 15, 5, 5},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(with.what);
        AtGreenTable player(71, with.balance);
        player.advance(12s);
        player.click_each({"coin12", "pt17", confirm});
        player.server.only_request("/api/bet").reply({{"status", true}});
        ASSERT_EQ(player.session().game_balance, with.balance - 10);

        player.advance(9s);
        if (with.asked_again) {
            // A landing held up by a stall is still under way when the next round asks for its start.
            player.advance_until([&] { return player.server.count("/api/win") > 0; });
            player.server.only_request("/api/win").reply({{"status", true}, {"credit", with.credit}, {"winNumber", 4}});
            player.advance(1s);
            player.stall(14s);
            player.advance(0s);
            ASSERT_EQ(player.server.count("/api/start"), 2);
            ASSERT_EQ(player.stake_on("pt17"), "10");
        }
        player.realign(70, with.credit);
        EXPECT_EQ(player.session().game_balance, with.shown);
    }
}

TEST(LateReplies, AStartReplyFromBeforeTheClosingThatComesAfterItChangesNothing)
{
    // 42 and 47 seconds late: before and after the result has come.
    for (const int comes_at : {3, 8}) {
        SCOPED_TRACE(comes_at);
        AtTimedTable player(blue_seat, 51, 1000, {});
        player.advance(1s);
        const Request start = player.server.only_request("/api/start");
        player.advance(11s);
        player.click_each({"coin12", "pt17", "rltBlue_40_Bet_Confirm"});
        player.server.only_request("/api/bet").reply({{"status", true}});

        player.advance(31s);
        const QJsonObject late_start{{"status", true}, {"credit", 1000}, {"game_play", 500}, {"time", 10}};
        if (comes_at == 8)
            start.reply(late_start);
        player.advance(3s);
        ASSERT_EQ(player.server.count("/api/win"), 1) << "the result is asked with 5 seconds left";
        player.server.only_request("/api/win")
            .reply({{"status", true}, {"credit", 1340}, {"winNumber", 17}, {"winAmount", 350}});
        player.advance(2s);
        if (comes_at == 3)
            start.reply(late_start);

        player.advance(20s);
        EXPECT_EQ(player.text_of("winval_timer_txt"), "17");
        EXPECT_EQ(player.text_of("Total_won_txt"), "You Won 350.00");
        EXPECT_EQ(player.balance(), "1340");
        EXPECT_EQ(player.server.count("/api/win"), 1);
    }
}

// A start reply says where the server's round stood at some moment between the request and the reply; here the
// server answers `answered` seconds after the request. Whatever the lateness, the stakes go before the server draws,
// the closing and the result step each run once, and the next round's betting opens.
TEST(LateReplies, AStartReplyMovesTheClockOnlyAsFarAsItsLatenessAllows)
{
    struct Case {
        const char* what;
        const TimedTableSeat& seat;
        std::chrono::milliseconds late; // from the request to the reply
        int answered;                   // seconds from the request to the server's answer
        int time;
        int next_tick;
        // What the countdown shows this long after the reply.
        std::chrono::milliseconds looked_after = 1s;
    };
    const std::vector<Case> cases{
        {"held on its way back", green_seat, 45s, 0, 10, 24},
        {"held on its way back", green_seat, 55s, 0, 10, 14},
        {"held on its way back", blue_seat, 20s, 0, 10, 29},
        {"prompt, with the table ahead", green_seat, 0s, 0, 9, 70},
        {"prompt, with the table ahead", blue_seat, 0s, 0, 4, 55},
        {"prompt, with the table behind", green_seat, 0s, 0, 14, 65},
        {"late, with the table further ahead", green_seat, 5s, 0, 2, 72},
        {"late, with the table further behind", blue_seat, 12s, 12, 27, 32},
        // Moved to the round's end at the earliest, to the moment, and so ticking half a second sooner than a clock
        // started afresh from the reply.
        {"late by a fraction, with the table ahead", green_seat, 2500ms, 0, 7, 70, 600ms},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(with.seat.prefix + with.what + ' ' + QString::number(with.time));
        [&] {
            const int round_seconds = with.seat.round_seconds;
            AtTimedTable player(with.seat, round_seconds - 9, 1000, {});
            player.advance(1s);
            const Request start = player.server.only_request("/api/start");
            const Moment round_started = player.now() + std::chrono::seconds(with.answered - with.time);

            player.advance(with.late);
            start.reply({{"status", true}, {"credit", 1000}, {"game_play", "500"}, {"time", with.time}});
            player.advance(with.looked_after);
            EXPECT_EQ(player.text_of("display_txt"), QString::number(with.next_tick));

            player.advance_until([&] { return player.is_open(); });
            player.click("pt17");
            const Moment drawn = round_started + std::chrono::seconds(round_seconds - 5);
            ASSERT_LT(player.now(), drawn);
            player.advance(drawn - player.now());
            EXPECT_EQ(player.server.count("/api/bet"), 1) << "the stakes go before the server draws";

            player.advance_until([&] { return player.server.count("/api/win") > 0; });
            player.server.only_request("/api/win").reply({{"status", true}, {"credit", 998}, {"winNumber", 4}});
            player.await_result();
            EXPECT_EQ(player.sounds.count("nobets_pls"), 1);
            EXPECT_EQ(player.server.count("/api/win"), 1);

            player.await_request("/api/start");
            const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(player.now() - round_started);
            player.realign(round_seconds - static_cast<int>(elapsed.count() % round_seconds));
            EXPECT_NO_THROW(player.advance_until([&] { return player.is_open(); }, 60s))
                << "the next round's betting opens";
        }();
    }
}

TEST(LateReplies, NoBetNamesARoundThatHasLanded)
{
    struct Case {
        const char* what;
        const TimedTableSeat& seat;
        bool own_start_late; // round 500's start reply comes 55 seconds late, in round 501's result phase
        std::optional<QByteArray> next_start; // none: not answered in time
        QStringList named;                    // empty: the stakes come back
        bool next_start_in_betting = false;   // it comes once betting has opened, and leaves it open
    };
    const QByteArray named_501 = R"({"status":true,"credit":1000,"game_play":"501","time":10})";
    const QByteArray named_501_in_betting = R"({"status":true,"credit":1000,"game_play":"501","time":25})";
    const std::vector<Case> cases{
        {"status 0", green_seat, false, R"({"status":0})", {}},
        {"status 0", blue_seat, false, R"({"status":0})", {}},
        {"time outside", green_seat, false, R"({"status":true,"credit":1000,"game_play":"501","time":80})", {}},
        {"time outside", blue_seat, false, R"({"status":true,"credit":1000,"game_play":"501","time":-1})", {}},
        {"unanswered", green_seat, false, std::nullopt, {}},
        {"the landed round", blue_seat, false, R"({"status":true,"credit":1234,"game_play":"500","time":10})", {}},
        {"late own start", blue_seat, true, named_501, {"501"}},
        {"next start in betting", green_seat, false, named_501_in_betting, {"501"}, true},
        {"next start in betting", blue_seat, false, named_501_in_betting, {"501"}, true},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(with.seat.prefix + with.what);
        [&] {
            const int start_at = with.seat.round_seconds - 10;
            AtTimedTable player(with.seat, start_at + 1, 1000, {});
            player.advance(1s);
            const Request own_start = player.server.only_request("/api/start");
            const QJsonObject own_reply{{"status", true}, {"credit", 1000}, {"game_play", "500"}, {"time", 10}};
            if (!with.own_start_late)
                own_start.reply(own_reply);
            player.finish_round({{"credit", 1000}, {"winNumber", 17}});
            if (with.own_start_late) {
                player.advance_until([&] { return player.text_of("display_txt") == QString::number(start_at + 5); });
                own_start.reply(own_reply);
            }
            player.advance_until([&] { return player.text_of("display_txt") == QString::number(start_at - 1); });
            ASSERT_EQ(player.server.count("/api/start"), 2) << "round 501 asks for its start";
            if (with.next_start && !with.next_start_in_betting)
                player.server.last_request("/api/start").reply_with_text(*with.next_start);

            player.advance_until([&] { return player.is_open(); });
            if (with.next_start_in_betting) {
                EXPECT_EQ(player.text_of("hand_id"), "") << "betting opens before any start reply names its round";
                player.server.last_request("/api/start").reply_with_text(*with.next_start);
            }
            player.click_each({"coin12", "pt17"});
            player.advance(std::chrono::seconds(with.seat.dial_seconds - 1 - 10));
            QStringList named;
            for (const Request& bet : player.server.requests("/api/bet"))
                named.append(bet.field("game_play"));
            EXPECT_EQ(named, with.named);
            EXPECT_EQ(player.text_of("hand_id"), with.named.isEmpty() ? "" : "17RT6" + with.named.front());
            if (with.named.isEmpty()) {
                EXPECT_EQ(player.stake_on("pt17"), "");
                EXPECT_EQ(player.balance(), "1000");
                EXPECT_TRUE(player.is_shown("Game_Msg"));
            }
        }();
    }
}

} // namespace
} // namespace orvanto::roulette
