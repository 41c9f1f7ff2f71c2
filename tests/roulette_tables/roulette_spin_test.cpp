/*
 * Drives the spin table, where the player starts each play, through its two requests: an init
 * reply opens a play and supplies its ids and credit, and the bet reply decides where the turning
 * wheel lands. After the landing the table asks for the next init, and an automatic run places its
 * next bet on that reply. The tests answer each request by hand, since a play goes no further
 * without its reply. They also cover bad or missing replies, leaving in mid-play and the counter
 * for automatic spins.
 */
#include "tests/roulette_tables/players.h"
#include "tests/support/statuses.h"

namespace orvanto::roulette {
namespace {

const QString spin = "rltGrn_spin_spin_btn";

TEST(RouletteSpin, OpensOnTheInitReplyAndSendsItsIdsWithTheBet)
{
    AtSpin player(std::nullopt);
    EXPECT_EQ(player.server.only_request("/api/init").post().form, "game_id=65");
    // Clicked before the init reply, so it must stake nothing; otherwise the bet below would hold
    // more than the single chip of 5.
    player.click("pt17");
    player.answer_init(100);
    EXPECT_EQ(player.text_of("hand_id"), "23RT6100000");

    // The second click on the spin button and the chip on pt18 come after the bet has gone, and
    // must neither send another nor alter it.
    player.click_each({"coin11", "pt17", spin, spin, "pt18"});
    QStringList stakes(156, "0");
    // Stakes are listed by spot, with pt17 at index 19, while returns are listed by number from 0
    // to 36: 35 * 5 = 175 at index 17.
    stakes[19] = "5";
    QStringList returns(37, "0");
    returns[17] = "175";
    EXPECT_EQ(QByteArray::fromPercentEncoding(player.server.only_request("/api/bet").post().form),
              QString("dev=2&uniqid=100000&current_balance=95&bet=5&bet_values=%1&bet_data=[%2]&game_id=65")
                  .arg(stakes.join(','), returns.join(','))
                  .toUtf8());
    EXPECT_EQ(player.balance(), "95");
    EXPECT_EQ(player.sounds.events.back(), "roulettesound_new");
    EXPECT_EQ(player.sounds.last_offset, 10ms);
}

TEST(RouletteSpin, ItsUserIdGoesIntoATablesBetsButNotIntoItsStarts)
{
    AtSpin player;
    player.click("home_btn");
    player.enter("Btn_green_rlt", {{"credit", 100}, {"time", 9}});
    // The round is 80 seconds long and stood at 9, so 66 seconds on there are 5 left, when the
    // result is asked.
    player.advance(66s);
    // The spin table's init reply gave the user id 23. The start still carries 17, and only the
    // later request takes up the new one.
    EXPECT_EQ(player.server.last_request("/api/start").field("uid"), "17");
    EXPECT_EQ(player.server.only_request("/api/win").field("uid"), "23");
}

TEST(RouletteSpin, WithNothingStakedOnlyPrompts)
{
    AtSpin player;
    player.click_each({"btn_plus", "tic", spin});
    EXPECT_TRUE(player.is_shown("rltGrn_spin_Msg"));
    player.advance(1s);
    EXPECT_FALSE(player.is_shown("rltGrn_spin_Msg"));
    EXPECT_EQ(player.server.count("/api/bet"), 0);
    // The refused spin has not used up the one automatic spin that was set.
    EXPECT_EQ(player.text_of("txt_count"), "1");
}

TEST(RouletteSpin, LandsFromTheFirstFullTurnAfterTheReplyAndWaitsForTwo)
{
    constexpr int landing_on_ten = 96;
    // A full turn takes 45 frames and the reply is looked for at its end. One after 44 frames
    // lands from 45, so 10 shows on frame 45 + 96 = 141; one after 45 frames has missed that turn
    // and lands from 90, showing on frame 186.
    for (const auto& [reply_after, lands_from] : {std::pair{44, 45}, {45, 90}, {89, 90}}) {
        AtSpin player;
        player.click_each({"pt1", spin});
        player.advance_frames(reply_after);
        player.answer_bet(10);
        player.advance_frames(lands_from - reply_after + landing_on_ten - 1);
        EXPECT_EQ(player.text_of("winval_timer_txt"), "") << reply_after;
        player.advance_frames(1);
        EXPECT_EQ(player.text_of("winval_timer_txt"), "10") << reply_after;
    }

    AtSpin player;
    player.click_each({"pt1", spin});
    // Two full turns without a reply end the visit, and the reply that follows must not set the
    // wheel or its sound going again.
    player.advance_frames(90);
    EXPECT_EQ(player.fate(), "roulette_networkerror");
    EXPECT_EQ(player.network_error_explanation(), game_could_not_go_on);
    player.answer_bet(10);
    player.advance(20s);
    EXPECT_EQ(player.sounds.events.back(), "(stop)");
}

TEST(RouletteSpin, EveryOtherEndingStopsTheWheelAndItsSoundUnderAPanelThatLeadsToTheLobby)
{
    const std::vector<Ending> endings{{R"({"status":false})", "gameunavailable"},
                                      {R"({"status":"true"})", "gameunavailable"},
                                      {R"({"status":true,"win_position":37})", "roulette_networkerror"},
                                      io_error("roulette_networkerror"),
                                      security_error("roulette_networkerror")};
    for (const QString path : {"/api/init", "/api/bet"}) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(path + ending.body);
            AtSpin player(path == "/api/bet" ? std::optional(1000.0) : std::nullopt);
            // While the init is unanswered these clicks do nothing, so the one loop serves both
            // requests.
            player.click_each({"pt1", spin});
            ending.befall(player.server.only_request(path));
            const double rotation = player.control("wheel.wclip").rotation();
            player.advance(5s);

            EXPECT_EQ(player.control("wheel.wclip").rotation(), rotation);
            EXPECT_EQ(player.is_shown("roulette_networkerror"), ending.fate != "gameunavailable");
            // Holds in the other cases as well: the sentence stays in the panel even while it is
            // hidden.
            EXPECT_EQ(player.network_error_explanation(), game_could_not_go_on);
            EXPECT_EQ(player.sounds.events.back(), "(stop)");
            player.click(ending.fate);
            EXPECT_EQ(player.screen(), "lobby");
        }
    }
}

TEST(RouletteSpin, OpensAndLandsOnlyOnAStatusOfTrueOneOrTheTextOne)
{
    for (const StatusCase& status : loose_true_statuses) {
        SCOPED_TRACE(status.json);
        const QString fate = status.taken ? "playing" : "gameunavailable";
        AtSpin opening(std::nullopt);
        opening.server.only_request("/api/init")
            .reply_with_text(with_status(status.json, R"("credit":100,"user_id":"23","play_id":100000)"));
        EXPECT_EQ(opening.fate(), fate);
        EXPECT_EQ(opening.text_of("hand_id"), status.taken ? "23RT6100000" : "");

        AtSpin spinning;
        spinning.click_each({"pt1", spin});
        spinning.server.only_request("/api/bet").reply_with_text(with_status(status.json, R"("win_position":10)"));
        // Time enough for the wheel to land if the reply was taken, so an empty result means that
        // it was refused.
        spinning.advance(5s);
        EXPECT_EQ(spinning.fate(), fate);
        EXPECT_EQ(spinning.text_of("winval_timer_txt"), status.taken ? "10" : "");
    }
}

TEST(RouletteSpin, AFailurePanelLiesOverTheWinningChipsAndSilencesTheWheel)
{
    // The chips wait for the next init reply, and then fly for two seconds, long enough for a spin.
    for (const QString path : {"/api/init", "/api/bet"}) {
        SCOPED_TRACE(path);
        AtSpin player;
        player.click_each({"pt17", spin});
        player.answer_bet(17, 70);
        player.await_result();
        // Lets the table ask for its next init, which the first case then fails while the chips
        // still wait.
        player.advance(2s);
        if (path == "/api/bet") {
            player.answer_init(1000);
            // No time passes between this spin and its failure, so the chips of the last play are
            // still in flight. If they had gone, covers() would be false and the test would fail.
            player.click_each({"pt17", spin});
        }
        player.server.last_request(path).reply({{"status", false}});

        ASSERT_EQ(player.fate(), "gameunavailable");
        EXPECT_TRUE(player.covers("gameunavailable", "disp_coin"));
        EXPECT_EQ(player.sounds.events.back(), "(stop)");
    }
}

TEST(RouletteSpin, LeavingStopsItsSoundsAndCancelsThePendingInit)
{
    AtSpin player;
    player.click_each({"pt1", spin});
    player.answer_bet(1);
    player.await_result();
    // Leaves before the next play's init falls due. If that request outlived the visit, the new
    // visit would count two below instead of one.
    player.click("home_btn");
    EXPECT_EQ(player.sounds.events.back(), "(stop)");

    player.server.forget_requests();
    player.click("Btn_rlt_spin");
    player.advance(5s);
    EXPECT_EQ(player.server.count("/api/init"), 1);
}

TEST(AutoSpin, CountsFromNoneToTen)
{
    AtSpin player;
    // Taking one from none changes nothing and leaves the box ticked, whereas counting down to
    // none from above, as below, unticks it.
    player.click_each({"tic", "btn_minus"});
    EXPECT_EQ(player.text_of("txt_count"), "");
    EXPECT_EQ(player.frame_of("tic"), 2);

    player.click_each(QStringList(11, "btn_plus"));
    EXPECT_EQ(player.text_of("txt_count"), "10");
    player.click_each(QStringList(10, "btn_minus"));
    EXPECT_EQ(player.frame_of("tic"), 1);
}

TEST(AutoSpin, RunsAsManySpinsAsWereSetWithTheSameStakes)
{
    AtSpin player;
    player.click_each({"btn_plus", "btn_plus", "btn_plus", "tic", "coin12", "red", spin});
    // The counter cannot be reached while a run is under way.
    EXPECT_THROW(player.click("btn_plus"), std::runtime_error);
    // The click on spin uses up the first of the three. Each later spin starts within the init
    // reply that ends finish_spin, so the count has already dropped when the loop comes round.
    for (const int to_come : {2, 1, 0}) {
        EXPECT_EQ(player.text_of("txt_count"), QString::number(to_come));
        EXPECT_EQ(player.is_shown("btn_stop"), to_come > 0);
        EXPECT_EQ(player.sounds.count("playplease"), 1);
        player.finish_spin(2, 500);
    }

    const std::vector<Request> bets = player.server.requests("/api/bet");
    ASSERT_EQ(bets.size(), 3);
    EXPECT_EQ(bets[2].field("bet_values"), bets[0].field("bet_values"));
    EXPECT_EQ(bets[2].field("uniqid"), "100002");
    // Each init reply gives 500, from which the repeated stake of 10 is taken afresh.
    EXPECT_EQ(bets[2].field("current_balance"), "490");
    // The call to place bets is heard when the table opens and again after the last spin, not
    // between the spins of a run.
    EXPECT_EQ(player.sounds.count("playplease"), 2);
    EXPECT_EQ(player.frame_of("tic"), 1);
}

TEST(AutoSpin, StartsNoFurtherSpinWhenStoppedShortOfPointsOrNotSwitchedOn)
{
    struct Case {
        QStringList clicks;
        Points credit;
        QString count;
    };
    // A stop and a credit of 9 against a stake of 10 both end the run and clear the count. Without
    // the tick the 3 is never touched, since the spin was an ordinary one.
    for (const Case& with :
         std::vector<Case>{{{"tic", spin, "btn_stop"}, 500, "0"}, {{"tic", spin}, 9, "0"}, {{spin}, 500, "3"}}) {
        AtSpin player;
        player.click_each(QStringList{"btn_plus", "btn_plus", "btn_plus", "coin12", "red"} + with.clicks);
        player.finish_spin(2, with.credit);
        EXPECT_EQ(player.server.count("/api/bet"), 1);
        EXPECT_EQ(player.text_of("txt_count"), with.count);
        EXPECT_EQ(player.frame_of("tic"), 1);
        EXPECT_EQ(player.sounds.count("playplease"), 2);
    }
}

} // namespace
} // namespace orvanto::roulette
