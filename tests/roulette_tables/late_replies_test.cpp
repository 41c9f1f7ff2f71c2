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

TEST(LateReplies, AStartReplysCreditKnowsOnlyTheBetsThatWentBeforeItsRequest)
{
    for (const bool asked_again : {false, true}) {
        SCOPED_TRACE(asked_again ? "asked again after the bet" : "asked before the bet");
        AtGreenTable player(71);
        player.advance(12s);
        player.click_each({"coin12", "pt17", confirm});
        player.server.only_request("/api/bet").reply({{"status", true}});
        EXPECT_EQ(player.balance(), "990");

        player.advance(9s);
        if (asked_again) {
            player.realign(71, 1000);
            player.advance(1s);
            player.realign(70, 990);
        } else {
            player.realign(70, 1000);
        }
        player.advance(11s);
        EXPECT_EQ(player.balance(), "990");
        EXPECT_EQ(player.stake_on("pt17"), "10");
    }
}

} // namespace
} // namespace orvanto::roulette
