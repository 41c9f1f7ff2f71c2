// What the two fun roulettes do alike.
#include "roulette_tables/racetrack.h"
#include "tests/fun_games/roulette/roulette_player.h"

#include <QLineF>

namespace orvanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EitherRoulette : public testing::TestWithParam<const RouletteGame*>, public RoulettePlayer {
protected:
    EitherRoulette()
        : RoulettePlayer(*GetParam())
    {
    }
};

INSTANTIATE_TEST_SUITE_P(, EitherRoulette, testing::Values(&fun_roulette_game, &european_game),
                         [](const auto& test) { return test.param->screen.toStdString(); });

TEST_P(EitherRoulette, SendsEverySpotsStakeAtItsPlaceInWireOrder)
{
    sit_down_to_stake({{"credit", 20000}});
    QStringList expected;
    for (const roulette::Spot& spot : game.board().spots()) {
        // Neighbours in the list get different stakes, so that a shift by one would show.
        const int chip = std::array{1, 5, 10}[expected.size() % 3];
        stake(chip, {spot.name});
        expected.append(QString::number(chip));
    }
    click(own("bet_ok_btn"));
    EXPECT_EQ(server.only_request("/api/bet").field("bet_values"), '[' + expected.join(',') + ']');
}

TEST_P(EitherRoulette, AHoldRepeatsUntilThePressOrTheBettingEnds)
{
    sit_down_to_stake({{"roulette_time", 45}});
    press("pt1");
    advance(460ms);
    release();
    advance(540ms);
    press("pt2");
    stage.cancel_press();
    advance(1s);
    press("pt3");
    advance(200ms);
    hover("pt36");
    advance(1800ms);
    press("pt4");
    advance(3s);

    EXPECT_THAT(chips(), ElementsAre("pt1=4", "pt2=1", "pt3=2", "pt4=7"));
    EXPECT_EQ(sounds.count(sound::bet_snd), 14);
    EXPECT_EQ(server.only_request("/api/bet").field("total_bet"), "14");
}

TEST_P(EitherRoulette, ASpotTakesNoMoreThanItsLimitOrTheBalance)
{
    sit_down_to_stake({{"credit", 6000}});
    stake(1000, QStringList(6, "red"));
    stake(500, QStringList(3, "pt0"));
    EXPECT_THAT(chips(), ElementsAre("pt0=1000", "red=5000"));
    EXPECT_EQ(balance(), "0.00");
}

TEST_P(EitherRoulette, TheSecondaryButtonGivesASpotsStakeBackWhileBettingIsOpen)
{
    sit_down_to_stake();
    stake(10, {"pt17", "pt17"});
    secondary_press("pt17");
    EXPECT_THAT(chips(), IsEmpty());
    EXPECT_EQ(balance(), "1000.00");
    EXPECT_FALSE(is_lit("bet_ok_btn"));

    click("odd");
    click(own("bet_ok_btn"));
    secondary_press("odd");
    click("even");
    EXPECT_THAT(chips(), ElementsAre("odd=10"));
    EXPECT_EQ(balance(), "990.00");
}

TEST_P(EitherRoulette, ThePointerLightsTheNumbersOfASpotUntilTheBetIsSent)
{
    sit_down_to_stake();
    hover("street_12");
    EXPECT_THAT(lit_spots(), ElementsAre("pt34", "pt35", "pt36", "street_12"));
    move_away();
    EXPECT_THAT(lit_spots(), IsEmpty());
    EXPECT_EQ(info(), "");

    click("pt5");
    have_bet_accepted();
    hover("pt9");
    EXPECT_THAT(lit_spots(), IsEmpty());
    hover("black");
    EXPECT_EQ(info(), "Your Bet has been Accepted");
    move_away();
    EXPECT_EQ(info(), "");
}

TEST_P(EitherRoulette, NothingStaysLitUnderARestingPointerOnceTimeIsUp)
{
    sit_down_to_stake();
    hover("red");
    advance(30s);
    EXPECT_THAT(lit_spots(), IsEmpty());
}

TEST_P(EitherRoulette, TheRacetrackStakesInOrderAndSkipsWhatIsFullOrUnpaidFor)
{
    sit_down_to_stake({{"credit", 8500}});
    stake(1000, QStringList(5, "split_18_21"));
    click("Btn_neighbour");
    click("nb_voisins");
    EXPECT_THAT(chips(), ElementsAre("split_4_7=1000", "split_19_22=1000", "split_25_28=1000", "split_18_21=5000"));
    EXPECT_EQ(balance(), "500.00");
    EXPECT_TRUE(is_shown("NB"));
}

TEST_P(EitherRoulette, TheRacetrackLightsAGroupAndIsOnOfferOnlyWhileBettingIsOpen)
{
    sit_down_to_stake();
    EXPECT_FALSE(is_shown("NB"));
    click("Btn_neighbour");
    for (const roulette::RacetrackCell& cell : roulette::single_zero_racetrack())
        hover(cell.name);
    hover("nb5");
    EXPECT_EQ(frame_of("nb23"), 2);
    EXPECT_EQ(frame_of("nb_zerospiel"), 1);
    click("Btn_Close");
    EXPECT_FALSE(is_shown("NB"));

    click("Btn_neighbour");
    advance(30s);
    EXPECT_FALSE(is_shown("Btn_neighbour"));
    play_out({{"winNumber", 3}});
    EXPECT_TRUE(is_shown("Btn_neighbour"));
    EXPECT_FALSE(is_shown("NB"));
}

TEST_P(EitherRoulette, EveryBallEndsItsCircleOverThePocketIntoWhichItDrops)
{
    sit_down();
    const int results = game.board().result_count();
    for (int result = 0; result < results; ++result) {
        start_spin({{"winNumber", result}, {"roulette_bot_rotation", 100 + result}});
        advance_frames(spin_frames - 1);
        const QLineF circling({}, control("ball").position());
        EXPECT_FALSE(is_ball_on(result));
        advance_frames(1);
        EXPECT_TRUE(is_ball_on(result));

        const double miss = std::remainder(circling.angleTo({{}, control("ball").position()}), 360);
        EXPECT_LT(std::abs(miss), 180.0 / results) << result;
        EXPECT_EQ(control("wheel").rotation(), std::remainder(100 + result - 881, 360));
    }
}

// A late loss comes 6 seconds before the next round's end, and that round's result while the ball still runs. Neither
// roulette weighs a result against the stakes: this one is spun at its round's end like any other.
TEST_P(EitherRoulette, AResultThatComesDuringALateSpinIsSpunAtItsRoundsEnd)
{
    sit_down_to_stake();
    stake(5, {"pt17"});
    have_bet_accepted();
    answer_late({{"winNumber", 4}, {"winAmount", 0}});
    ASSERT_FALSE(is_ball_on(4)) << "the late spin still turns";
    server.last_request("/api/win").reply({{"status", true}, {"winNumber", 17}, {"winAmount", 0}});
    advance(10s);
    EXPECT_EQ(screen(), game.screen);
    EXPECT_TRUE(is_ball_on(17));
}

// Round 7's win is spun late, in round 8, whose result is asked for while it turns and comes while the win waits. The
// take is pressed early in round 9, and its reply, which says that round 8 runs, comes only after round 9's tick at 5
// seconds, which asked for nothing while the win waited: round 8 is spun, and round 9's result is asked for at once.
TEST_P(EitherRoulette, ATakeReplyAfterTheTickThatWouldHaveAskedAsksForTheRunningRoundsResult)
{
    sit_down_to_stake();
    stake(5, {"pt17"});
    have_bet_accepted();
    answer_late({{"winNumber", 17}, {"winAmount", 180}});
    const Request round_8 = server.last_request("/api/win");
    advance_frames(spin_frames);
    ASSERT_TRUE(is_lit("take_btn"));
    round_8.reply({{"status", true}, {"winNumber", 4}, {"winAmount", 0}});
    advance(6s);
    click(own("take_btn"));
    advance(53s);
    const int asked = server.count("/api/win");
    answer_take(1180, 9, 8);
    ASSERT_EQ(server.count("/api/win"), asked + 1) << "round 9's result is asked for";
    advance_frames(spin_frames);
    EXPECT_TRUE(is_ball_on(4)) << "round 8 is spun";

    server.last_request("/api/win").reply({{"status", true}, {"winNumber", 22}, {"winAmount", 0}});
    advance(10s);
    EXPECT_TRUE(is_ball_on(22));
    stake(1, {"pt1"});
    have_bet_accepted();
    EXPECT_EQ(server.last_request("/api/bet").field("game_play"), "10") << "betting opens in round 10";
}

// The start reply was slow, so the clock runs behind the server's: round 7, on which the server holds 5 on 17, still
// has 3 seconds left here when the take's reply says that round 8 runs. Round 7 is over at the server, and its win is
// in the reply's balance. A result asked for meanwhile is answered as the server answers it, with round 7's draw: that
// win is not shown again. Round 8 starts here at once.
TEST_P(EitherRoulette, ATakeReplyFromTheRoundAfterTheClocksEndsTheClocksRound)
{
    sit_down({{"roulette_time", 57}, {"roulette_won_amount", 20}, {"roulette_total_bet", 5}, {"pt17_value", 5}});
    click(own("take_btn"));
    answer_take(1200, 17, 8);
    const Moment taken = now();
    advance(4s);
    for (const Request& request : server.requests("/api/win"))
        request.reply({{"status", true}, {"winNumber", 17}, {"winAmount", 180}});
    advance_frames(spin_frames);
    EXPECT_EQ(text_of(own("total_won_txt")), "0") << "round 7's win came with the take";
    EXPECT_FALSE(is_lit("take_btn"));

    start_spin({{"winNumber", 4}, {"winAmount", 0}});
    EXPECT_EQ(now() - taken, 60s) << "round 8 runs from the reply";
    advance_frames(spin_frames);
    EXPECT_TRUE(is_ball_on(4));
}

TEST_P(EitherRoulette, ShowsTheWheelAndTheStakesThatTheServerHolds)
{
    sit_down({{"roulette_total_bet", 25}, {"pt7_value", "25"}, {"win_position", 26}, {"bot_rotation_value", 400}});
    click("pt7");
    click("pt7");
    EXPECT_THAT(chips(), ElementsAre("pt7=25"));
    EXPECT_TRUE(is_ball_on(26));
    EXPECT_EQ(control("wheel").rotation(), 40);
}

TEST_P(EitherRoulette, AgreesWithThePracticeServerThroughALossAPreviousBetAndAWin)
{
    rig::PracticeRig rig;
    rig.log_in();
    rig.await_seconds_left(60, 20);
    rig.load({.result = 0});
    rig.enter(game.button);
    for (const QString& name : QStringList{own("coin_10"), "pt17", "pt17", "black"})
        rig.click(name);
    const Points staked = rig.text_of(own("total_bet_txt")).toDouble();
    rig.advance(30s);

    rig.load({.result = 17, .multiplier = 2});
    rig.click(own("previous_btn"));
    rig.click(own("bet_ok_btn"));
    rig.advance(60s);
    const Points won = 2 * (36 * (staked - 10) + 2 * 10);
    EXPECT_EQ(rig.text_of("gfTxt"), "2x");
    rig.click(own("take_btn"));
    rig.advance(1s);

    EXPECT_GE(staked, 20);
    EXPECT_EQ(rig.books().balance, 10000 - 2 * staked + won);
    EXPECT_EQ(rig.text_of(game.balance), two_decimals(rig.books().balance));
}

} // namespace
} // namespace orvanto
