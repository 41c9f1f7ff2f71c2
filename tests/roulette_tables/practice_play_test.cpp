#include "tests/support/app_test.h"

namespace orvanto::roulette {
namespace {

class TablesInPractice : public PracticeTest {
protected:
    // Wins, part wins and a clean loss, one of them with a bonus.
    void play_rounds(const QString& prefix, const QString& sender)
    {
        for (const practice::Draw draw : {practice::Draw{17, 1}, {0, 1}, {5, 3}, {36, 1}}) {
            load(draw);
            // The history button is live, on its first frame, exactly while betting is open.
            advance_until([&] { return frame_of(prefix + "Btn_Info") == 1; });
            for (const QString& name : QStringList{"coin12", "nb17", "corner_1_2_4_5", "red", prefix + sender})
                click(name);
            advance_until([&] { return !text_of("winval_timer_txt").isEmpty(); });
            EXPECT_EQ(text_of("winval_timer_txt"), QString::number(draw.result));
            advance(3s);
            EXPECT_EQ(text_of(prefix + "balance_txt"), number_text(books().balance));
        }
        click("home_btn");
        advance(1s);
    }
};

TEST_F(TablesInPractice, TheBalanceOnShowIsTheServersAfterEveryPlayOnEachTable)
{
    log_in();
    enter("Btn_green_rlt");
    play_rounds("rltGrn_60_", "Bet_Confirm");
    enter("Btn_blue_rlt");
    play_rounds("rltBlue_40_", "Bet_Confirm");
    enter("Btn_rlt_spin");
    play_rounds("rltGrn_spin_", "spin_btn");

    EXPECT_EQ(books().staked, 3 * 4 * 70);
    EXPECT_EQ(text_of("balance_txt"), number_text(books().balance));
}

} // namespace
} // namespace orvanto::roulette
