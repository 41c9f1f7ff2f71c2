/*
 * Plays the timed roulette tables through a rig whose clock, sounds and server answers the test
 * controls, then checks what the player sees and which requests go out. The server's `time` counts
 * seconds elapsed, while most tests reckon in seconds left: 80 less that at the green table, 60
 * less it at the blue one. By the cases here, betting is open from 59 seconds left (green) or 39
 * (blue) down to 11, unconfirmed stakes are sent at 10, and the result is asked for at 5.
 * /api/start goes out at 70 left on green and 50 on blue, ahead of betting. A request waits until
 * the test replies, so late, missing and malformed answers are a matter of when and how it does
 * so.
 */
#include "platform/stage/text.h"
#include "tests/roulette_tables/players.h"
#include "tests/support/statuses.h"

namespace orvanto::roulette {
namespace {

const QString confirm = "rltGrn_60_Bet_Confirm";
const QString panel = "roulette_networkerror";

TEST(TimedTable, JoinsTheRoundWhereItStands)
{
    struct Case {
        QString button;
        QString prefix;
        int elapsed;
        bool open;
        int message; // 0 for none
        int result_requests;
    };
    // The rows stand on both sides of each boundary. On green, 20 elapsed is 60 left and still
    // closed, 21 is 59 and open, 69 is 11 and the last open second, 70 is 10 and closed. At 74,
    // with 6 left, no result is asked for; at 75, with 5 left, entering asks at once. Blue also
    // opens at 21 elapsed, but its round is 20 seconds shorter, so its 5 seconds left come at 55.
    for (const Case& with : std::vector<Case>{
             {"Btn_green_rlt", "rltGrn_60_", 20, false, 4, 0},
             {"Btn_green_rlt", "rltGrn_60_", 21, true, 1, 0},
             {"Btn_green_rlt", "rltGrn_60_", 69, true, 1, 0},
             {"Btn_green_rlt", "rltGrn_60_", 70, false, 0, 0},
             {"Btn_green_rlt", "rltGrn_60_", 74, false, 0, 0},
             {"Btn_green_rlt", "rltGrn_60_", 75, false, 0, 1},
             {"Btn_blue_rlt", "rltBlue_40_", 20, false, 4, 0},
             {"Btn_blue_rlt", "rltBlue_40_", 21, true, 0, 0},
             {"Btn_blue_rlt", "rltBlue_40_", 55, false, 0, 1},
         }) {
        SCOPED_TRACE(with.prefix + QString::number(with.elapsed));
        Rig rig;
        rig.log_in();
        rig.enter(with.button, {{"credit", 12.5}, {"time", with.elapsed}, {"game_play", 500}});
        const Clip& message = rig.control(with.prefix + "Msg");

        EXPECT_EQ(rig.is_shown(with.prefix + "Bet_Confirm"), with.open);
        // The hand id ends in the `game_play` of the entry reply, 500, and stays blank while
        // betting is closed.
        EXPECT_EQ(rig.text_of("hand_id"), with.open ? "17RT6500" : "");
        // A hidden clip still has a frame, so visibility is tested first and 0 is reported for no
        // message, as in the table.
        EXPECT_EQ(message.is_shown() ? message.frame() : 0, with.message);
        EXPECT_EQ(rig.server.count("/api/win"), with.result_requests);
        EXPECT_EQ(rig.text_of(with.prefix + "balance_txt"), "12.5");
    }
}

TEST(TableReadouts, CutALongNameShortRatherThanShrinkItPastReading)
{
    constexpr int readable_size = 16;
    // What counts is drawn width, not the number of letters: twenty narrow letters must fit whole,
    // sixty wide ones must be cut.
    for (const auto& [name, fits] :
         {std::pair{QString("asha"), true}, {QString(20, 'i'), true}, {QString(60, 'W'), false}}) {
        Rig rig;
        rig.log_in(1000, name);
        rig.enter("Btn_green_rlt", {{"credit", 1000}, {"time", 30}, {"game_play", 500}});

        // The cast is to a reference, so a control that is no Text throws std::bad_cast instead of
        // yielding a null to read from.
        const SetLine player = dynamic_cast<Text&>(rig.control("rltGrn_60_userName")).line();
        EXPECT_GE(player.style.size, readable_size) << name;
        // The expected cut is built from the length of the text as drawn, so the test leaves open
        // where the cut falls but demands an unbroken start of the name with the ellipsis as its
        // last character. A drawn text of 11 characters must be ten W's and the ellipsis.
        EXPECT_EQ(player.text, fits ? name : name.left(player.text.size() - 1) + "…");
    }
}

TEST(TimedTable, TheBlueTableMeetsEachStepOnItsSecond)
{
    Rig rig;
    rig.log_in();
    rig.enter("Btn_blue_rlt", {{"credit", 100}, {"time", 0}});
    rig.server.forget_requests();
    int left = 60;
    QStringList steps;
    // `left` is captured by reference, so a request is noted under the second being played when it
    // goes out. The handler is set after entering, which keeps the requests of the way in out of
    // `steps`.
    rig.server.serve_with([&](const Request& request) {
        steps.append(QString("%1 %2 %3").arg(left).arg(request.path(), request.field("game_id")));
    });
    // The decrement comes first, so the body runs for 59 down to 1 and `left` already names the
    // second that the advance arrives at.
    while (--left > 0) {
        // Emptied before each step, or the sounds of earlier seconds would be noted again under
        // this one.
        rig.sounds.events.clear();
        rig.advance(1s);
        for (const std::string& sound : rig.sounds.events)
            steps.append(QString("%1 %2").arg(left).arg(sound.c_str()));
        EXPECT_EQ(rig.is_shown("needle"), left < 40);
        EXPECT_EQ(rig.text_of("display_txt"), QString::number(left));
        // The frame stays at 1 until 39 seconds are left and then gains one a second: 2 at 38, 39
        // at 1.
        EXPECT_EQ(rig.frame_of("Timer_Anim"), std::max(1, 40 - left));
    }
    EXPECT_THAT(steps,
                ElementsAre("50 /api/start 141", "39 playplease", "30 secondsleft", "10 nobets_pls", "5 /api/win 141"));
}

TEST(TimedTable, SendsUnconfirmedStakesOnceWhenBettingCloses)
{
    // Entering with 12 seconds left and 100 points leaves two seconds of open betting.
    AtGreenTable player(12, 100);
    player.click_each({"coin11", "pt17", "corner_1_2_4_5"});
    // Six seconds lead from 12 left to 6: past the closing at 10, where the stakes go unasked, and
    // short of the result request at 5.
    player.advance(6s);

    const Request bet = player.server.only_request("/api/bet");
    QStringList stakes(156, "0");
    // Two chips of 5 make the total of 10 and bring the balance from 100 to 90; the other 154
    // places are still sent, as 0.
    stakes[19] = stakes[99] = "5";
    QStringList returns(37, "0");
    // One amount for each number from 0 to 36, should it win. The 5 on 17 returns 35 times itself,
    // 175; the 5 on the corner returns 8.75 times itself, 43.75, on any of its four numbers.
    returns[17] = "175";
    returns[1] = returns[2] = returns[4] = returns[5] = "43.75";
    // The form is compared after percent-decoding, so the expectation can show its brackets and
    // commas plainly.
    EXPECT_EQ(QByteArray::fromPercentEncoding(bet.post().form),
              QString("uid=17&game_id=140&dev=2&bet_values=[%1]&roulette_win_values=%2&current_balance=90&total_bet=10"
                      "&game_play=500")
                  .arg(stakes.join(','), returns.join(','))
                  .toUtf8());

    bet.reply({{"status", true}});
    EXPECT_FALSE(player.is_shown(confirm));
    EXPECT_EQ(player.frame_of("rltGrn_60_Msg"), 5);
    player.advance(1s);
    EXPECT_FALSE(player.is_shown("rltGrn_60_Msg"));
}

// A byte order mark is a character like any other inside a text, and the server knows its round by all of them.
TEST(TimedTable, SendsTheRoundIdBackAsItCame)
{
    const QString byte_order_mark(QChar(0xFEFF));
    // The mark stands alone, in front and at the end, so trimming at either side or taking the
    // first id for an empty one would show.
    for (const QString& id : {byte_order_mark, byte_order_mark + "500", "50" + byte_order_mark}) {
        Rig rig;
        rig.log_in();
        rig.enter("Btn_green_rlt", {{"credit", 100}, {"time", 30}, {"game_play", id}});
        // A chip has to lie on the table first, as confirming without one sends nothing.
        rig.click("pt17");
        rig.click(confirm);
        EXPECT_EQ(rig.server.only_request("/api/bet").field("game_play"), id) << id.toStdString();
    }
}

TEST(TimedTable, AConfirmedBetIsFinalAndSentOnceWhetherOrNotItIsAnswered)
{
    for (const bool answered : {true, false}) {
        AtGreenTable player(14);
        EXPECT_EQ(feel_under_pointer(player, confirm), std::pair(2, 3));
        player.click(confirm);
        // Confirming an empty table sends no request and does not use up the one confirmation of
        // the round.
        EXPECT_EQ(player.server.count("/api/bet"), 0);

        // After the confirmation neither another chip on pt18 nor lifting the one on pt17 may
        // count: the balance below is 1000 less the single chip of 2.
        player.click_each({"pt17", confirm, "pt18"});
        player.secondary_press("pt17");
        if (answered) {
            player.server.only_request("/api/bet").reply({{"status", true}});
            EXPECT_EQ(player.frame_of(confirm), 2);
            EXPECT_EQ(feel_under_pointer(player, confirm), std::pair(1, 1)) << "confirmed, it answers nothing";
            player.click(confirm);
        }
        // Eight seconds lead from 14 left to 6, across the closing that sends unconfirmed stakes.
        // The count must stay at 1 even when the first request was never answered.
        player.advance(8s);
        EXPECT_EQ(player.server.count("/api/bet"), 1);
        EXPECT_EQ(player.balance(), "998");
        EXPECT_EQ(player.sounds.count("nobets_pls"), 2);
        EXPECT_FALSE(player.is_shown(confirm));
    }
}

TEST(TimedTable, AnAcceptanceThatOutlastsItsRoundDoesNotHoldBackTheNextBet)
{
    AtGreenTable player(11);
    player.click("pt17");
    // The bet on pt17 went out at the closing and is left unanswered while its round is finished
    // and the next one starts.
    player.finish_round({{"credit", 998}, {"winNumber", 4}});
    player.await_request("/api/start");
    player.realign(70);
    player.advance_until([&] { return player.is_open(); });
    player.click("pt18");
    // Taking the only bet request also shows that pt18 has not been sent yet, so this acceptance
    // belongs to the round before.
    player.server.only_request("/api/bet").reply({{"status", true}});

    // The old acceptance must neither close the new betting nor mark pt18 as sent; by the time the
    // next result is asked for, the second bet has gone out.
    EXPECT_TRUE(player.is_open());
    player.await_request("/api/win");
    EXPECT_EQ(player.server.count("/api/bet"), 2);
}

TEST(TimedTable, AsksForAResultAtMostSixTimes)
{
    // The start reply's own result keeps the table going past the round's end.
    AtGreenTable player(6, 1000, {{"winNumber", 9}});
    player.advance(1s);
    EXPECT_EQ(player.server.only_request("/api/win").post().form, "uid=17&game_id=140&dev=2");
    // A new request follows exactly one second after a "wait": at 999 ms the count is still
    // `asked`, and the last millisecond brings the next. In the sixth pass that millisecond must
    // bring nothing, which the count after the loop checks.
    for (int asked = 1; asked <= 6; ++asked) {
        player.server.last_request("/api/win").reply({{"status", "wait"}});
        player.advance(999ms);
        EXPECT_EQ(player.server.count("/api/win"), asked);
        player.advance(1ms);
    }
    player.await_result();
    EXPECT_EQ(player.server.count("/api/win"), 6);
    // No result reply was usable, so the 9 shown comes from the start reply.
    EXPECT_EQ(player.text_of("winval_timer_txt"), "9");
}

TEST(TimedTable, ARoundWithoutAResultEndsTheVisit)
{
    // With 11 seconds left betting is open, so pt17 takes a chip, and a valid early result of 9
    // does not keep the visit going. With 8 left betting is closed and no chip is laid; there the
    // early results, -1 and 37, lie outside 0 to 36.
    for (const auto& [seconds_left, early_result] : {std::pair{11, 9}, {8, -1}, {8, 37}}) {
        AtGreenTable player(seconds_left, 1000, {{"winNumber", early_result}});
        player.click("pt17");
        player.advance(std::chrono::seconds(seconds_left));
        ASSERT_EQ(player.fate(), panel);
        EXPECT_EQ(player.stake_on("pt17"), "");

        // An answer that comes after the end must not set the table going again: for 100 seconds,
        // longer than a round, no result or start is asked for.
        player.server.only_request("/api/win").reply({{"status", "wait"}});
        player.server.forget_requests();
        player.advance(100s);
        EXPECT_EQ(player.server.count("/api/win") + player.server.count("/api/start"), 0);
        // Both ways out are tried, the home button in the case of -1 and the panel itself in the
        // other two.
        player.click(early_result < 0 ? "home_btn" : panel);
        EXPECT_EQ(player.screen(), "lobby");
    }
}

TEST(TimedTable, EachEndingOfEachRequestLeadsWhereItShould)
{
    // Pairs the ways a request can end with where the player is then: still "playing", back in the
    // "lobby", or before the network error panel. Small differences matter. For /api/start the
    // status 0 is harmless and false is not, yet 0 with a history that is no list leads to the
    // panel as well. For /api/win an io_error shows the panel, while a security_error or an
    // unusable body leads to the lobby.
    std::map<QString, std::vector<Ending>> endings{
        {"/api/start",
         {{R"({"status":false})", panel},
          {R"({"status":0})", "playing"},
          {R"({"status":true,"time":10})", panel},
          {R"({"status":true,"time":10,"credit":1,"history":"1,2"})", panel},
          {R"({"status":0,"history":"1,2"})", panel},
          {R"({"status":"true","history":5})", panel},
          io_error(panel),
          security_error(panel)}},
        {"/api/bet",
         {{R"({"status":false})", "lobby"},
          {R"({"status":1})", "lobby"},
          {"<html>", "lobby"},
          io_error("lobby"),
          security_error("lobby")}},
        {"/api/win",
         {{R"({"status":1,"credit":1,"winNumber":"36"})", "playing"},
          {R"({"status":"true","credit":1,"winNumber":36})", "lobby"},
          {R"({"status":true,"credit":1,"winNumber":37})", "lobby"},
          {R"({"status":"wait","history":5})", "lobby"},
          io_error(panel),
          security_error("lobby")}},
    };
    // The shared statuses are appended to the /api/win cases, each with a sound credit and number,
    // so that the status alone decides the fate.
    for (const StatusCase& status : loose_true_statuses)
        endings["/api/win"].push_back(
            {with_status(status.json, R"("credit":1,"winNumber":36)"), status.taken ? "playing" : "lobby"});
    for (const auto& [path, cases] : endings) {
        for (const Ending& ending : cases) {
            // The start request goes out at 70 left, so one second before is enough. Bet and
            // result need a chip on the table, and 11 left is the last second that takes one; at
            // 71 the click on pt17 lays nothing.
            AtGreenTable player(path == "/api/start" ? 71 : 11);
            player.click("pt17");
            player.await_request(path);
            ending.befall(player.server.only_request(path));
            EXPECT_EQ(player.fate(), ending.fate) << path << ' ' << ending.body.toStdString();
        }
    }
}

TEST(TimedTable, TheNetworkErrorPanelIsTrueWhetherOrNotTheServerAnswered)
{
    const std::vector<Ending> start_endings{{R"({"status":false})", panel}, {"<html>", panel}, io_error(panel)};
    for (const Ending& ending : start_endings) {
        SCOPED_TRACE(ending.body.toStdString());
        AtGreenTable player(71);
        player.await_request("/api/start");
        ending.befall(player.server.only_request("/api/start"));
        ASSERT_EQ(player.fate(), panel);
        EXPECT_EQ(player.network_error_explanation(), game_could_not_go_on);
    }

    AtGreenTable waited(6);
    waited.advance(1s);
    for (int asked = 1; asked <= 6; ++asked) {
        // The first request goes out at 5 left and the rest follow by the second, so the sixth
        // falls on the sixth second, just as the round runs out.
        waited.server.last_request("/api/win").reply({{"status", "wait"}});
        waited.advance(1s);
    }
    waited.advance(5s);
    EXPECT_EQ(waited.server.count("/api/win"), 6);
    ASSERT_EQ(waited.fate(), panel);
    EXPECT_EQ(waited.network_error_explanation(), game_could_not_go_on);
}

TEST(TimedTable, AFailurePanelThatStopsALandingSilencesIt)
{
    AtGreenTable player(71);
    player.await_request("/api/start");
    // The start request is kept unanswered through the whole round, so that its failure can strike
    // while the ball is landing.
    const Request start = player.server.only_request("/api/start");
    player.await_request("/api/win");
    player.server.only_request("/api/win").reply({{"status", true}, {"credit", 1000}, {"winNumber", 10}});
    player.advance_until([&] { return player.is_shown("Ball"); });
    // A few frames into the landing its sound is the latest event, which makes the "(stop)" below
    // the panel's doing.
    player.advance_frames(10);
    ASSERT_EQ(player.sounds.events.back(), "roulettesound_new");

    start.fail(HttpOutcome::Kind::io_error);
    ASSERT_EQ(player.fate(), panel);
    EXPECT_EQ(player.sounds.events.back(), "(stop)");
}

TEST(Realigning, MovesTheClockAndIsDrawnAtTheOpening)
{
    AtGreenTable player(71);
    player.advance(1s);
    EXPECT_EQ(player.server.only_request("/api/start").post().form, "uid=17&game_id=140");
    // The reply puts the clock at 71 again, so a second later it passes 70 once more and sends a
    // second start request.
    player.realign(71);
    player.advance(1s);
    ASSERT_EQ(player.server.count("/api/start"), 2);

    // With 61 left the first second leads to 60, where the old balance still shows; the next leads
    // to 59, where betting opens and the new credit of 750 and round 501 appear together.
    player.realign(61, 750);
    player.advance(1s);
    EXPECT_EQ(player.balance(), "1000");
    player.advance(1s);
    EXPECT_TRUE(player.is_open());
    EXPECT_EQ(player.balance(), "750");
    EXPECT_EQ(player.text_of("hand_id"), "17RT6501");
}

TEST(Realigning, ChangesNothingWithATimeOutsideTheRoundOrAStatusOfOneOrTheTextOne)
{
    const auto start_reply = [](const char* status, int seconds_left) {
        const QString fields = QString(R"("credit":5,"game_play":"501","time":%1)").arg(80 - seconds_left);
        return with_status(status, fields.toUtf8().constData());
    };
    // Seconds left of 0 and 81 are sent as times of 80 and -1, just outside the round at either
    // end.
    std::vector<QByteArray> replies{start_reply("true", 0), start_reply("true", 81)};
    // Only the boolean realigns the clock, not the other statuses that a looser test would take for true.
    for (const StatusCase& status : loose_true_statuses) {
        // The comparison goes through QByteArray because `json` is a character pointer, and == on
        // pointers would compare addresses. The boolean is left out since it does realign the
        // clock.
        if (status.taken && QByteArray(status.json) != "true")
            replies.push_back(start_reply(status.json, 61));
    }
    for (const QByteArray& reply : replies) {
        SCOPED_TRACE(reply.toStdString());
        AtGreenTable player(71);
        player.advance(1s);
        player.server.only_request("/api/start").reply_with_text(reply);
        // Twelve seconds after 71 the undisturbed clock shows 59. Had a reply with 61 left been
        // taken, it would show 50, and a balance of 5.
        player.advance(11s);
        EXPECT_EQ(player.text_of("display_txt"), "59");
        EXPECT_EQ(player.balance(), "1000");
    }
}

TEST(Realigning, ToTheLastSecondsDoesNotLandTheOldResultAgain)
{
    AtGreenTable player(6);
    player.finish_round({{"credit", 1000}, {"winNumber", 4}, {"winAmount", 70}});
    player.await_request("/api/start");
    player.realign(5);
    // The clock jumps to 5 left in a round with no result of its own, so the visit ends at the
    // panel. The 4 of the round before must not land again, hence its sound is counted once.
    player.advance(12s);
    EXPECT_EQ(player.fate(), panel);
    EXPECT_EQ(player.sounds.count("sound_4"), 1);
}

TEST(Realigning, LateAndBackwardsNeitherSendsStakesTwiceNorMintsPoints)
{
    AtGreenTable confirmed(71);
    confirmed.advance(15s);
    confirmed.click_each({"pt17", confirm});
    // The reply says 76 seconds left and comes 14 seconds after its request: the clock goes back to 62.
    confirmed.realign(76);
    confirmed.await_request("/api/win");
    EXPECT_EQ(confirmed.server.count("/api/bet"), 1);

    AtGreenTable staking(71);
    staking.advance(15s);
    staking.click("pt17");
    // 50 less the 14 seconds since the request is 36, so betting is still open and the chip can be
    // lifted. Its 2 points may come back once, to 1000 and no further.
    staking.realign(50);
    staking.secondary_press("pt17");
    EXPECT_EQ(staking.balance(), "1000");
}

TEST(Realigning, PastTheClosingGivesBackWhatWasNeverSent)
{
    AtGreenTable player(71);
    player.advance(15s);
    player.click("pt17");
    // 8 less the 14 seconds since the request lies past the closing at 10. The unsent chip is
    // given back, and the click on pt18 comes too late to lay one.
    player.realign(8);
    player.click("pt18");
    // The two texts are joined, so the comparison holds if both places are empty.
    EXPECT_EQ(player.stake_on("pt17") + player.stake_on("pt18"), "");
    EXPECT_EQ(player.balance(), "1000");
}

TEST(Realigning, KeepsTheTotalOfChipsThatOutlastASecondOpeningAndDropsThoseTheCreditCannotPay)
{
    AtGreenTable reopened(71);
    reopened.advance(15s);
    reopened.click("pt17");
    // The reply says 75 seconds left and comes 14 seconds after its request: the clock goes back to 61.
    reopened.realign(75, 1024.1);
    // Three seconds from 61 pass the opening at 59 a second time. The chip is still there and is
    // paid from the new credit: 1024.1 less 2 is 1022.1.
    reopened.advance(3s);
    EXPECT_EQ(reopened.text_of("totalBets_text"), "2");
    EXPECT_EQ(reopened.balance(), "1022.1");

    AtGreenTable poorer(71);
    poorer.advance(15s);
    poorer.click("pt17");
    // A credit of 1 cannot pay a chip of 2, so the chip goes and the balance is the whole credit,
    // not -1.
    poorer.realign(50, 1);
    EXPECT_EQ(poorer.stake_on("pt17"), "");
    EXPECT_EQ(poorer.session().game_balance, 1);
}

TEST(TimedTable, AResultReplyLaterThanTheRoundsEndCountsOnlyUntilBettingOpens)
{
    const QJsonObject win{{"status", true}, {"credit", 1070}, {"winNumber", 4}, {"winAmount", 70}};
    AtGreenTable landing(6, 1000, {{"winNumber", 4}});
    // One second past the end of the round the ball is landing on the start reply's 4, and the
    // late answer still supplies the amount won.
    landing.advance(7s);
    landing.server.only_request("/api/win").reply(win);
    landing.await_result();
    EXPECT_EQ(landing.text_of("Total_won_txt"), "You Won 70.00");

    AtGreenTable staking(6, 1070, {{"winNumber", 4}});
    // 29 seconds from 6 left reach 57 left of the next round, with betting open. The chip has
    // brought 1070 down to 1068; were the late credit of 1070 still taken, lifting the chip would
    // make 1072.
    staking.advance(29s);
    staking.click("pt17");
    staking.server.only_request("/api/win").reply(win);
    staking.secondary_press("pt17");
    EXPECT_EQ(staking.balance(), "1070");
}

TEST(TimedTable, ALandingHeldUpByAStallDoesNotSweepTheNextRoundsChipsAway)
{
    AtGreenTable player(2, 1000, {{"winNumber", 4}});
    player.advance(3s);
    // The stall begins one second into the landing and ends with 54 left in the next round.
    // Whatever the landing still had to clear must be done before the new chip is laid, or it
    // would take that chip too.
    player.stall(25s);
    player.advance(0s);
    player.click("pt17");
    player.advance(10s);
    EXPECT_EQ(player.stake_on("pt17"), "2");
}

TEST(TimedTable, LeavingDropsUnsentStakesAndLetsSoundsPlayOn)
{
    AtGreenTable player(12);
    player.click_each({"pt17", "home_btn"});
    // Thirty seconds pass the closing at 10 left, where a table still running would have sent the
    // chip.
    player.advance(30s);
    EXPECT_EQ(player.text_of("balance_txt"), "998");
    EXPECT_EQ(player.server.count("/api/bet"), 0);
    EXPECT_EQ(player.sounds.count("(stop)"), 0);
}

} // namespace
} // namespace orvanto::roulette
