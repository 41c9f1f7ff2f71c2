/*
 * Plays whole betting sequences at a timed table and at the spin by pressing named controls, then
 * reads stakes, balance, messages, buttons and sounds back from what the table shows. Some tests
 * also look at the bet request that reaches the server, or feed in a result to reopen betting. The
 * expected figures follow from the chips: a click stakes 2 until a coin is chosen, and coin11,
 * coin12, coin13, coin14, coin16 and coin17 are worth 5, 10, 50, 100, 1000 and 3000.
 */
#include "roulette_tables/racetrack.h"
#include "tests/roulette_tables/players.h"

namespace orvanto::roulette {
namespace {

// Frame 2 is the lit one. Names come in the racetrack's own cell order, numbers before sectors,
// and the ElementsAre checks depend on that.
QStringList lit_cells(const Rig& rig)
{
    QStringList lit;
    for (const RacetrackCell& cell : single_zero_racetrack()) {
        if (rig.frame_of(cell.name) == 2)
            lit.append(cell.name);
    }
    return lit;
}

QStringList shown_buttons(const Rig& rig)
{
    QStringList shown;
    for (const QString name : {"rebet", "doubleUp", "remove", "clearAllBet"}) {
        if (rig.is_shown("rltGrn_spin_" + name + "_btn"))
            shown.append(name);
    }
    return shown;
}

TEST(Betting, EverySpotAndCellIsReachedAtItsCentreEvenOnAFullBoard)
{
    AtGreenTable player(40, 10000);
    for (const Spot& spot : single_zero_board().spots()) {
        player.click(spot.name);
        EXPECT_EQ(player.stake_on(spot.name), "2") << spot.name;
    }
    for (const RacetrackCell& cell : single_zero_racetrack())
        player.click(cell.name);
    // Each of the 156 spots is staked once, each of the 37 number cells stakes five spots, and the
    // four sectors stake 6, 5, 6 and 4. That is 362 chips of 2, or 724.
    EXPECT_EQ(player.text_of("totalBets_text"), QString::number(2 * (156 + 37 * 5 + 6 + 5 + 6 + 4)));
}

TEST(Betting, AHoverLightsTheCellsGroupOnlyWhileBettingIsOpen)
{
    AtGreenTable player(11);
    player.hover("nb_zerospiel");
    EXPECT_THAT(lit_cells(player), ElementsAre("nb0", "nb3", "nb12", "nb15", "nb26", "nb32", "nb35", "nb_zerospiel"));
    player.hover("nb0");
    // The cell itself and two neighbours on either side of it on the wheel, listed by number and
    // not by wheel place.
    EXPECT_THAT(lit_cells(player), ElementsAre("nb0", "nb3", "nb15", "nb26", "nb32"));

    // Betting is open at 11 and closed one second later, when a click neither lights a group nor
    // takes a stake.
    player.advance(1s);
    player.click("nb5");
    EXPECT_THAT(lit_cells(player), IsEmpty());
    EXPECT_EQ(player.balance(), "1000");
}

TEST(Betting, ATimedTableStakesOnTheClickAndTheSpinOnThePress)
{
    AtGreenTable timed;
    timed.press("pt5");
    EXPECT_EQ(timed.stake_on("pt5"), "");
    timed.release();
    EXPECT_EQ(timed.stake_on("pt5"), "2");

    AtSpin spin;
    spin.press("pt5");
    // Holding the button down does not repeat the stake, and letting go does not add a second one.
    spin.advance(3s);
    EXPECT_EQ(spin.stake_on("pt5"), "2");
    spin.release();
    EXPECT_EQ(spin.stake_on("pt5"), "2");
}

TEST(Betting, OnlyTheSpinsChipsCanBeChosenWhileBettingIsClosed)
{
    AtGreenTable timed(70);
    timed.click("coin14");
    EXPECT_EQ(timed.control("arrw").position(), timed.control("coin01").position());

    AtSpin spin(std::nullopt);
    spin.click("coin14");
    EXPECT_EQ(spin.control("arrw").position(), spin.control("coin14").position());
}

TEST(Betting, ARefusalSaysWhyAndChangesNothing)
{
    struct Case {
        Points credit;
        QStringList clicks;
        QString message;
        QString balance;
    };
    // A refused click leaves the stakes before it in place: 5 pays for pt1 and nothing for pt2.
    // With 5000, a second 3000 on pt1 breaks both the maximum and the balance, and the balance is
    // what the message names. In the last case the sector has already taken 12, and that stays.
    for (const Case& with : std::vector<Case>{
             {5, {"coin11", "pt1", "pt2"}, "Insufficient Balance", "0"},
             {9000, {"coin17", "pt1", "pt1"}, "Maximum allowed bet is : 5000", "6000"},
             {5000, {"coin17", "pt1", "pt1"}, "Insufficient Balance", "2000"},
             {100, {"coin11", "split_1_2"}, "Minimum bet is 10", "100"},
             {100, {"nb_tier", "coin11", "split_5_8"}, "Minimum bet is 10", "88"},
         }) {
        AtSpin player(with.credit);
        player.click_each(with.clicks);
        EXPECT_EQ(player.text_of("info_txt"), with.message);
        EXPECT_EQ(player.text_of("Game_Msg.Msg"), with.message);
        EXPECT_EQ(player.balance(), with.balance);
        player.click("Btn_Ok");
        EXPECT_FALSE(player.is_shown("Game_Msg"));
    }
}

TEST(Betting, ARacetrackPressDecidesEachSpotByItself)
{
    AtGreenTable poor(40, 30);
    // 30 pays for three chips of 10. The cell's own number has the first turn, and the spots left
    // over when the money is gone are refused.
    poor.click_each({"coin12", "nb26"});
    for (const char* spot : {"pt26", "pt0", "pt32"})
        EXPECT_EQ(poor.stake_on(spot), "10") << spot;
    EXPECT_EQ(poor.stake_on("pt3"), "");
    EXPECT_EQ(poor.sounds.count("snd_roul_bet"), 3);
    EXPECT_EQ(poor.text_of("info_txt"), "Insufficient Balance");

    AtGreenTable rich(40, 100000);
    rich.click_each({"coin17", "pt0", "nb26"});
    // pt0 holds 3000 and would pass 5000 with another chip, so it alone is refused, and the other
    // four spots bring the total to 5 times 3000. The box stays open, but the info line is empty
    // again once later spots have taken their chips.
    EXPECT_EQ(rich.text_of("totalBets_text"), "15000");
    EXPECT_TRUE(rich.is_shown("Game_Msg"));
    EXPECT_EQ(rich.text_of("info_txt"), "");
}

TEST(Betting, AChipShowsTheBandOfItsStake)
{
    AtGreenTable player(40, 10000);
    // The steps build on each other. The stake on pt9 goes 4, 6, 10, 3010, and after the clearing
    // 3000 and twice 1000 make 5000.
    const std::vector<std::pair<QStringList, int>> steps{
        {{"pt9", "pt9"}, 1},
        {{"pt9"}, 2},
        {{"pt9", "pt9"}, 3},
        {{"coin17", "pt9"}, 7},
        {{"rltGrn_60_clearAllBet_btn", "pt9", "coin16", "pt9", "pt9"}, 8}};
    for (const auto& [clicks, frame] : steps) {
        player.click_each(clicks);
        EXPECT_EQ(player.frame_of("pt9.disp_coin"), frame) << player.stake_on("pt9");
    }
}

TEST(Betting, RemoveModeLastsUntilTheBoardIsEmptyAndNeverStakes)
{
    AtSpin player;
    player.click_each({"coin13", "pt26", "red", "rltGrn_spin_remove_btn", "red"});
    EXPECT_EQ(player.balance(), "950");
    // No chip is chosen in remove mode, so the arrow is parked off the stage.
    EXPECT_EQ(player.control("arrw").position(), QPointF(-500, -500));

    // 26 is the first of the cell's five spots, so the board is empty before the other four have their turn.
    player.click("nb26");
    EXPECT_EQ(player.balance(), "1000");
    EXPECT_EQ(player.text_of("totalBets_text"), "0");
    EXPECT_THAT(shown_buttons(player), IsEmpty());
    EXPECT_EQ(player.control("arrw").position(), player.control("coin13").position());

    player.click_each({"pt1", "rltGrn_spin_remove_btn", "rltGrn_spin_remove_btn"});
    player.secondary_press("pt1");
    player.click("pt2");
    // The stake is 2 and not coin13's 50, so a chip of 2 is the chosen one by now.
    EXPECT_EQ(player.stake_on("pt2"), "2");
}

TEST(Betting, DoubleAndClearKeepTheBalanceAndTheTotalInStep)
{
    AtSpin player;
    player.click_each({"coin12", "pt3", "odd", "rltGrn_spin_doubleUp_btn"});
    EXPECT_EQ(player.stake_on("odd"), "20");
    EXPECT_EQ(player.balance(), "960");
    EXPECT_EQ(player.text_of("totalBets_text"), "40");

    player.click("rltGrn_spin_clearAllBet_btn");
    EXPECT_EQ(player.stake_on("odd"), "");
    EXPECT_EQ(player.balance(), "1000");
    // Clearing blanks the total, whereas removing the last stake by hand leaves it at 0.
    EXPECT_EQ(player.text_of("totalBets_text"), "");
    EXPECT_EQ(player.sounds.count("click1"), 2);
}

TEST(Betting, ABalanceAndItsStakesAddUpToTheDecimalsOfTheirFigures)
{
    AtGreenTable timed(12, 1024.1);
    timed.click_each({"coin16", "pt17"});
    EXPECT_EQ(timed.balance(), "24.1");
    timed.advance(2s);
    EXPECT_EQ(timed.server.only_request("/api/bet").field("current_balance"), "24.1");

    // 924.07 and 100 make 1024.0700000000002 in plain doubles, and 1024.07 less 1000 makes 24.069999999999936.
    AtSpin spin(2024.07);
    spin.click_each({"coin16", "pt17", "coin14", "pt1"});
    EXPECT_EQ(spin.balance(), "924.07");
    // Taking the 100 back from pt1 must give 1024.07 again, and that is the figure the request
    // carries.
    spin.click_each({"rltGrn_spin_remove_btn", "pt1", "rltGrn_spin_spin_btn"});
    const Request bet = spin.server.only_request("/api/bet");
    EXPECT_EQ(bet.field("current_balance"), "1024.07");
    EXPECT_EQ(bet.field("bet"), "1000");

    spin.finish_spin(2, 1024.07);
    for (const char* press : {"first", "second"}) {
        spin.click("rltGrn_spin_rebet_btn");
        EXPECT_EQ(spin.balance(), "24.07") << press;
    }
}

TEST(Betting, RebetPutsTheLastPlayBackOnceHoweverOftenItIsPressed)
{
    AtSpin player;
    player.click_each({"coin13", "pt3", "odd", "rltGrn_spin_spin_btn"});
    player.finish_spin(2, 900);
    EXPECT_THAT(shown_buttons(player), ElementsAre("rebet"));

    // The 800 left would pay for the same play again, so it is not a lack of money that stops the
    // second press.
    player.click_each({"rltGrn_spin_rebet_btn", "rltGrn_spin_rebet_btn"});
    EXPECT_EQ(player.stake_on("odd"), "50");
    EXPECT_EQ(player.balance(), "800");
    EXPECT_THAT(shown_buttons(player), ElementsAre("rebet", "doubleUp", "remove", "clearAllBet"));

    // With the whole balance staked, a second press only hides the button.
    player.click("rltGrn_spin_spin_btn");
    // A credit of 100 just covers the play of 50 and 50.
    player.finish_spin(2, 100);
    player.click_each({"rltGrn_spin_rebet_btn", "rltGrn_spin_rebet_btn"});
    EXPECT_EQ(player.text_of("totalBets_text"), "100");
    EXPECT_THAT(shown_buttons(player), ElementsAre("doubleUp", "remove", "clearAllBet"));
}

TEST(Betting, TheRebetButtonThatAResultShowsWaitsForTheOpening)
{
    AtGreenTable player(11);
    player.click("pt3");
    // The result brings the button into view while betting is still closed, so the first click on
    // it must stake nothing.
    player.finish_round({{"credit", 998}, {"winNumber", 4}});
    player.click("rltGrn_60_rebet_btn");
    EXPECT_EQ(player.stake_on("pt3"), "");

    player.advance(20s);
    player.click("rltGrn_60_rebet_btn");
    EXPECT_EQ(player.stake_on("pt3"), "2");
}

} // namespace
} // namespace orvanto::roulette
