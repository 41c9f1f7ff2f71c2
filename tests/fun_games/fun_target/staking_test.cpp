/*
 * Plays the target game through its buttons and keys and checks how stakes go on, are refused,
 * typed, taken back and sent. The fixture joins with a credit of 6000, and the balance shown falls
 * as soon as a stake is put on, before a bet is sent, so the expected balances are worked out from
 * there.
 */
#include "tests/fun_games/target_player.h"

namespace orvanto::fun {
namespace {

using testing::ElementsAre;

constexpr int plain = 1;
constexpr int lit = 6;

class TargetStaking : public TargetTest {
protected:
    // 6000 is more than the 5000 that one spot may hold, so a test can run into the limit and the
    // balance separately.
    TargetStaking() { join(50, {{"credit", 6000}}); }

    void tab() { tap_key(key_code::tab); }
    // Tab comes first and moves the box one spot on, so calls in a row try spots 1, 2, 3 and so
    // on.
    void type_amount(const QString& digits)
    {
        tab();
        type(digits);
        tap_key(key_code::enter);
    }
    // Compares only the horizontal positions.
    bool is_box_over(const QString& spot) const
    {
        return is_shown("fortune_addbalance") &&
               control("fortune_addbalance").position().x() == control(spot).position().x();
    }
    // Bet OK, cancel all and cancel one.
    std::vector<bool> lit_buttons() const
    {
        return {is_lit("fortune_bet_ok_btn"), is_lit("fortune_cancel_bet"), is_lit("fortune_cancel_spc")};
    }
};

TEST_F(TargetStaking, AChipGoesOnWithinTheLimitAndTheBalanceAndIsRefusedSilently)
{
    // Spot 3 is full at 5000 and refuses 1 more, spot 4 refuses 5000 because only 1000 is left,
    // and spot 5 takes that 1000. Two sounds for four attempts show that the refusals are silent.
    stake(3, 5000);
    stake(3, 1);
    stake(4, 5000);
    stake(5, 1000);
    // A spot under the pointer is lit even without a stake, which would blur the frames checked
    // below.
    move_away();
    EXPECT_THAT((QStringList{stake_on(3), stake_on(4), stake_on(5), total_bet(), balance()}),
                ElementsAre("5000", "", "1000", "6000", "0.00"));
    EXPECT_EQ(frame_of("fortune_bet3"), lit);
    EXPECT_EQ(frame_of("fortune_bet4"), plain);
    EXPECT_THAT(sounds.events, ElementsAre(sound::bet_snd, sound::bet_snd));
    EXPECT_THAT(lit_buttons(), ElementsAre(true, true, true));
}

TEST(TargetHold, RepeatsUntilThePressEndsInAnyWay)
{
    const std::vector<std::pair<const char*, std::function<void(Rig&)>>> endings{
        {"release", [](Rig& rig) { rig.release(); }},
        {"leaving the spot", [](Rig& rig) { rig.move_away(); }},
        {"lost focus", [](Rig& rig) { rig.stage.cancel_press(); }},
        {"key down", [](Rig& rig) { rig.stage.key_down({.code = 'Q'}); }},
        {"key up", [](Rig& rig) { rig.stage.key_up({.code = 'Q'}); }}};
    // Each ending gets a player of its own, so no stake carries over. Holding for 450 ms puts on
    // 4, and the further second would show more if the repeat went on.
    for (const auto& [name, end_press] : endings) {
        TargetPlayer player;
        player.join(50);
        player.press("fortune_bet3");
        player.advance(450ms);
        end_press(player);
        player.advance(1s);
        EXPECT_EQ(player.stake_on(3), "4") << name;
    }
}

TEST_F(TargetStaking, OnlyTheKeypadsDigitsStakeAndTheyDoNotArmCancelOne)
{
    // An ordinary 7, which stakes nothing. Of the keypad's digits, the tapped 0 puts on 1 and the
    // 9 held for 300 ms puts on 3.
    type("7");
    tap_key(key_code::keypad_0);
    stage.key_down({.code = key_code::keypad_9});
    advance(300ms);
    stage.cancel_press();
    advance(1s);
    EXPECT_THAT(lit_buttons(), ElementsAre(true, true, false));
    // Cancel one is not lit, so this click must leave both stakes alone.
    click("fortune_cancel_spc");
    EXPECT_THAT((QStringList{stake_on(7), stake_on(0), stake_on(9)}), ElementsAre("", "1", "3"));
}

TEST_F(TargetStaking, TabWalksTheBoxAlongTheSpotsWithWhatIsTyped)
{
    tab();
    EXPECT_TRUE(is_box_over("fortune_bet1"));
    // The x is dropped, and the keypad's 5 is typed into the box instead of staking on spot 5,
    // which makes 25. The click on spot 4 stakes nothing while the box is open.
    type("2x");
    tap_key(key_code::keypad_0 + 5);
    click("fortune_bet4");
    EXPECT_EQ(total_bet(), "0");
    // Spot 0 comes after 9, so nine steps from spot 1 end there, with the 25 still in the box.
    for (int step = 0; step < 9; ++step)
        tab();
    EXPECT_TRUE(is_box_over("fortune_bet0"));

    tap_key(key_code::enter);
    EXPECT_THAT((QStringList{stake_on(0), balance()}), ElementsAre("25", "5975.00"));
    EXPECT_THAT(lit_buttons(), ElementsAre(true, true, false));
    EXPECT_FALSE(is_shown("fortune_addbalance"));
    EXPECT_EQ(server.count("/api/bet"), 0);
    // The first Enter only put the amount on; with the box away, this one sends the bet.
    tap_key(key_code::enter);
    EXPECT_EQ(server.only_request("/api/bet").field("total_bet"), "25");
}

TEST_F(TargetStaking, ATypedAmountKeepsToTheLimitAndTheBalance)
{
    stake(3, 1);
    // 9999 goes on as 999 and 00507 as 50. Spot 3 already holds 1, so 5000 more would pass its
    // limit. What is left of 6000 is then 4950: 4951 is refused, and 4950 takes it all.
    type_amount("9999");
    type_amount("00507");
    type_amount("5000");
    type_amount("4951");
    type_amount("4950");
    EXPECT_THAT((QStringList{stake_on(1), stake_on(2), stake_on(3), stake_on(4), stake_on(5), balance()}),
                ElementsAre("999", "50", "1", "", "4950", "0.00"));
}

TEST_F(TargetStaking, TheCloseOfBettingPutsTheBoxAwayAndOffTheKeys)
{
    tab();
    tab();
    type("30");
    // Betting is closed from here, so neither the typed amount nor the keypad may stake or bring
    // the box back.
    run_to(10);
    type_amount("5");
    tap_key(key_code::keypad_0);
    EXPECT_FALSE(is_shown("fortune_addbalance"));
    EXPECT_EQ(total_bet(), "0");

    // In the next round the box starts again at spot 1 and empty, though it was left at spot 2
    // with 30.
    play_out(3);
    tab();
    EXPECT_TRUE(is_box_over("fortune_bet1"));
    EXPECT_EQ(text_of("inputText"), "");
}

TEST_F(TargetStaking, StakesGoBackBySpotOrAllAtOnce)
{
    for (const int number : {1, 2, 3, 4})
        stake(number, 100);
    // The first click takes back spot 4, the last one staked; the second finds nothing to cancel,
    // so the total stays at 300.
    click("fortune_cancel_spc");
    click("fortune_cancel_spc");
    EXPECT_THAT((QStringList{stake_on(4), total_bet(), balance()}), ElementsAre("", "300", "5700.00"));

    stake(4, 100);
    // Only spot 1 loses its stake: the total falls from 400 to 300, and spot 4 keeps its 100
    // although it was staked last.
    secondary_press("fortune_bet1");
    click("fortune_cancel_spc");
    EXPECT_THAT((QStringList{stake_on(1), stake_on(4), total_bet()}), ElementsAre("", "100", "300"));

    click("fortune_cancel_bet");
    EXPECT_THAT((QStringList{stake_on(2), total_bet(), balance()}), ElementsAre("", "0", "6000.00"));
    EXPECT_THAT(lit_buttons(), ElementsAre(false, false, false));
}

TEST_F(TargetStaking, StakesThatHaveBeenSentCannotBeTakenBack)
{
    stake(3, 100);
    click("fortune_bet_ok_btn");
    EXPECT_THAT(lit_buttons(), ElementsAre(false, false, false));
    // Three ways of taking a stake back are tried, and none may change the 100 or the balance.
    click("fortune_cancel_spc");
    click("fortune_cancel_bet");
    secondary_press("fortune_bet3");
    EXPECT_THAT((QStringList{stake_on(3), balance()}), ElementsAre("100", "5900.00"));
}

TEST_F(TargetStaking, CancelAllOpensNothingDuringASpinOrWithAWinUntaken)
{
    // Either sign is enough: stakes are possible after the click, or the information text has
    // changed.
    const auto cancel_opens_betting = [this] {
        const QString said = info();
        click("fortune_cancel_bet");
        return can_stake() || info() != said;
    };
    run_to(5);
    draw(3);
    run_to(58);
    EXPECT_FALSE(cancel_opens_betting());

    click("fortune_exit_btn");
    join_with_win(40);
    EXPECT_FALSE(cancel_opens_betting());
}

TEST_F(TargetStaking, SpaceTakesAndEnterRepeatsTheBetAndThenConfirmsIt)
{
    bet(3, 5);
    // Nothing has been won yet, so this press must not send a take. Of the two after the win, only
    // the first may, which leaves one take in all.
    tap_key(key_code::space);
    play_out(3, 50);
    tap_key(key_code::space);
    tap_key(key_code::space);
    EXPECT_EQ(server.count("/api/take"), 1);
    // 6000 less the stake of 5 plus the win of 50.
    grant_take(6045);

    tap_key(key_code::enter);
    EXPECT_THAT((QStringList{stake_on(3), balance()}), ElementsAre("5", "6040.00"));
    EXPECT_EQ(server.count("/api/bet"), 1);
    tap_key(key_code::enter);
    EXPECT_EQ(server.count("/api/bet"), 2);
}

TEST_F(TargetStaking, APreviousBetBeyondTheBalanceOnlyWithdrawsItsOffer)
{
    bet(3, 100);
    play_out(3, 1000);
    click("fortune_take_btn");
    // One less than the previous bet of 100 needs, so the bet cannot be repeated, not even in
    // part.
    grant_take(99);
    click("fortune_previous_btn");
    EXPECT_FALSE(is_shown("fortune_previous_btn"));
    EXPECT_THAT(lit_buttons(), ElementsAre(true, true, false));
    EXPECT_EQ(total_bet(), "0");
}

TEST_F(TargetStaking, ASpotGlowsUnderThePointerOnlyWhileBettingIsOpen)
{
    hover("fortune_bet2");
    EXPECT_EQ(frame_of("fortune_bet2"), lit);
    EXPECT_EQ(stage.cursor(), Qt::PointingHandCursor);
    // The pointer stays where it is, so it is the close of betting alone that puts the glow out.
    run_to(10);
    EXPECT_EQ(frame_of("fortune_bet2"), plain);
    hover("fortune_bet3");
    EXPECT_EQ(frame_of("fortune_bet3"), plain);
    EXPECT_EQ(stage.cursor(), Qt::ArrowCursor);
}

} // namespace
} // namespace orvanto::fun
