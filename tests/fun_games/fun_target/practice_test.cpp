/*
 * Plays practice rounds through the game's own controls, leaving and entering again in between,
 * and compares the balance shown with the books.
 */
#include "tests/support/app_test.h"

namespace orvanto::fun {
namespace {

class TargetPractice : public PracticeTest {
protected:
    void enter_at(int seconds_left)
    {
        await_seconds_left(60, seconds_left);
        enter("Btn_funtarget");
    }
};

TEST_F(TargetPractice, StakesAndWinsSurviveLeavingAndTheBalanceAgreesWithTheBooks)
{
    log_in();
    load({.result = 7, .multiplier = 3});
    enter_at(40);
    click("fortune_coin_100");
    click("fortune_bet7");
    click("fortune_bet_ok_btn");
    click("fortune_exit_btn");

    enter_at(20);
    EXPECT_EQ(text_of("bet_txt7"), "100");
    await_seconds_left(60, 50);
    EXPECT_EQ(text_of("fortune_total_won_txt"), "3000");
    click("fortune_exit_btn");

    load({.result = 2});
    enter_at(40);
    click("fortune_take_btn");
    advance(1s);
    // From 10000: less the stake of 100, plus the 3000 won.
    EXPECT_EQ(text_of("fortuneBalance_txt"), "12900.00");

    // Two rounds that are lost, both sent by the clock.
    click("fortune_bet7");
    await_seconds_left(60, 50);
    click("fortune_previous_btn");
    await_seconds_left(60, 5);
    // Each lost round cost 1, the second by repeating the previous bet. The text and the books
    // must agree on both.
    EXPECT_EQ(text_of("fortuneBalance_txt"), "12898.00");
    EXPECT_EQ(books().balance, 12898);
}

} // namespace
} // namespace orvanto::fun
