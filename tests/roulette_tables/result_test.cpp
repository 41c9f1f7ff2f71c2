/*
 * Plays rounds at the green timed table and the spin table through the clip tree, and checks what
 * a result leaves on show: winnings, colours, chips, the number strip and the play history. At the
 * green table the win reply comes seconds before the ball stops; at the spin table the bet reply
 * brings the result and a later init reply the new balance. Tests therefore step time between
 * reply and check, since values read too early are still the old ones.
 */
#include "platform/stage/text.h"
#include "tests/roulette_tables/players.h"

namespace orvanto::roulette {
namespace {

// Each filled field of the strip, as "R_0=32".
QStringList strip(const Rig& rig, const QString& name)
{
    QStringList filled;
    // Children that are not text, and empty text fields, are passed over, so a blank place shows
    // up only as a gap in the numbering.
    for (const auto& clip : rig.control(name).children()) {
        if (const auto* field = dynamic_cast<const Text*>(clip.get()); field && !field->text().isEmpty())
            filled.append(field->name() + '=' + field->text());
    }
    return filled;
}

// Those off the board, which lie on no spot.
std::vector<QPointF> lifted_chips(const Rig& rig)
{
    std::vector<QPointF> places;
    for_each_visible(rig.stage.scene(), [&](Clip& clip) {
        // A chip on a spot has the spot's name in its path, as in "pt17.disp_coin", so the bare
        // name picks out the lifted ones.
        if (rig::path_of(clip) == "disp_coin")
            places.push_back(clip.position());
    });
    return places;
}

TEST(Result, IsShownSpokenAndPaidOnlyWhenTheBallStops)
{
    AtGreenTable player(11, 100, {{"history", QJsonArray{5}}});
    player.click_each({"coin11", "corner_16_17_19_20", "red"});
    player.advance(6s);
    // Two chips of 5 took the balance from 100 to 90. 17 is black, so red loses, and the corner
    // returns 35 * 5 / 4 = 43.75, times the bonus of 1.5 makes 65.625; 90 + 65.625 = 155.625.
    player.server.only_request("/api/win")
        .reply({{"status", "1"},
                {"credit", "155.625"},
                {"winNumber", 17},
                {"winAmount", 65.625},
                {"bonus", 1.5},
                {"history", QJsonArray{5, 17}}});
    // Cleared here so that the exact list below holds nothing from before the reply.
    player.sounds.events.clear();
    player.advance(5s);
    player.advance_frames(102);
    EXPECT_EQ(player.balance(), "90");

    // One frame decides it: the reply has been in for over five seconds, yet the balance stays at
    // 90 until this frame stops the ball.
    player.advance_frames(1);
    EXPECT_THAT(player.sounds.events, ElementsAre("(stop)", "roulettesound_new", "(stop)", "roul_ending", "sound_17"));
    EXPECT_EQ(player.balance(), "155.625");
    EXPECT_EQ(player.text_of("Total_won_txt"), "You Won 65.63");
    EXPECT_EQ(player.text_of("gfTxt"), "1.5x");
    EXPECT_TRUE(player.is_shown("tip"));
    EXPECT_EQ(player.control("tip").position(), player.control("pt17").position());
    EXPECT_EQ(player.stake_on("red"), "");
    EXPECT_THAT(lifted_chips(player), ElementsAre(player.control("corner_16_17_19_20").position()));
    EXPECT_THAT(strip(player, "rltGrn_60_hist_pan"), ElementsAre("R_0=5"));

    player.advance(2s);
    // The number joins the strip only after the winning chip has gone, not at the landing.
    EXPECT_THAT(lifted_chips(player), IsEmpty());
    EXPECT_THAT(strip(player, "rltGrn_60_hist_pan"), ElementsAre("R_0=5", "B_1=17"));

    player.advance_until([&] { return player.is_open(); });
    EXPECT_FALSE(player.is_shown("tip") || player.is_shown("rltGrn_60_giftBox"));
    EXPECT_EQ(player.text_of("Total_won_txt"), "");
}

TEST(Result, IsWrittenInItsColourAndWithoutAGiftUnlessThereIsABonus)
{
    // Zero, a red number and a black one. A bonus of 1 multiplies nothing and so shows no gift,
    // and a reply without winAmount reads as 0.00.
    for (const auto& [result, colour] : {std::pair{0, "#00cc00"}, {32, "#ff0000"}, {17, "#ffff00"}}) {
        AtGreenTable player(6);
        player.finish_round({{"credit", 1000}, {"winNumber", result}, {"bonus", 1}});
        EXPECT_EQ(player.text_of("winval_timer_txt"), QString::number(result));
        EXPECT_EQ(dynamic_cast<Text&>(player.control("winval_timer_txt")).colour().name(), colour);
        EXPECT_EQ(player.text_of("Total_won_txt"), "You Won 0.00");
        EXPECT_FALSE(player.is_shown("rltGrn_60_giftBox"));
    }
}

TEST(Result, TheSpinsWinningChipsStayUntilTheNextPlayBegins)
{
    AtSpin player;
    player.click_each({"pt8", "rltGrn_spin_spin_btn"});
    // The chip in hand at the start is 2, so the stake leaves 998 and a hit on one number returns
    // 35 * 2 = 70.
    player.answer_bet(8, 70);
    player.await_result();
    player.advance(5s);
    EXPECT_THAT(lifted_chips(player), ElementsAre(player.control("pt8").position()));
    EXPECT_EQ(player.balance(), "998");

    // The winnings reach the balance with this reply, 998 + 70 = 1068, and not with the bet's own.
    player.answer_init(1068);
    player.advance(2s);
    EXPECT_THAT(lifted_chips(player), IsEmpty());
    EXPECT_EQ(player.balance(), "1068");
}

TEST(NumberStrip, ShowsTheFirstThirteenEntriesWhateverTheyAre)
{
    // Places count from 0 and blanks keep theirs: null leaves place 2 empty, the filler takes 5 to
    // 11, 2 lands on place 12 and 4 is the fourteenth entry, left out. Whatever is neither zero
    // nor a red number goes into a B field, even 37 and "x".
    QJsonArray history{"32", 0, QJsonValue(), 37, "x"};
    while (history.size() < 12)
        history.append("");
    history << 2 << 4;
    const AtGreenTable player(40, 1000, {{"history", history}});
    EXPECT_THAT(strip(player, "rltGrn_60_hist_pan"), ElementsAre("R_0=32", "G_1=0", "B_3=37", "B_4=x", "B_12=2"));
}

TEST(PlayHistory, ListsTheVisitsPlaysAndScrollsByDragging)
{
    // Their plain sum would be 44.050000000000004.
    const std::map<int, Points> wins{{1, 43.75}, {2, 0.1}, {4, 0.2}};
    AtSpin player;
    for (int result = 1; result <= 14; ++result) {
        player.click_each({"pt1", "rltGrn_spin_spin_btn"});
        player.finish_spin(result, 1000, wins.contains(result) ? wins.at(result) : 0);
    }
    // Fourteen results for thirteen places: the oldest, 1, has dropped off the front.
    EXPECT_EQ(strip(player, "rltGrn_spin_hist_pan").first(), "B_0=2");
    EXPECT_EQ(strip(player, "rltGrn_spin_hist_pan").last(), "R_12=14");

    // Opened twice, so that rows added again on reopening would show as more than 14.
    player.click_each({"rltGrn_spin_Btn_Info", "Btn_Close", "rltGrn_spin_Btn_Info"});
    const Clip& list = player.control("history_mc");
    ASSERT_EQ(list.children().size(), 14);
    Clip& third = *list.children()[2];
    QStringList cells;
    for (const char* name : {"sl_no", "hand_id", "ball_id", "total_play", "win_amount"})
        cells.append(dynamic_cast<Text&>(rig::find_control(third, name)).text());
    // The third play runs on the third init reply, whose play_id is 99999 + 3 = 100002.
    EXPECT_THAT(cells, ElementsAre("3", "23RT6100002", "3", "2", "0"));
    EXPECT_EQ(third.position().y(), 82);
    EXPECT_EQ(player.text_of("ttbtTxt"), "28");
    EXPECT_EQ(player.text_of("ttwinTxt"), "44.05");

    const double top = list.position().y();
    player.press("historyscrlpane");
    player.stage.move_pointer(player.control("historyscrlpane").position() - QPointF(0, 60));
    EXPECT_EQ(list.position().y(), top - 60);
}

TEST(PlayHistory, SaysThatItListsOnlyThePlaysSinceThePlayerCameToTheTable)
{
    AtSpin player;
    player.click_each({"pt1", "rltGrn_spin_spin_btn"});
    player.finish_spin(7, 998);
    player.click_each({"home_btn", "Btn_rlt_spin"});
    // A second visit needs its own init reply; the play of the first visit must not be carried
    // into it.
    player.answer_init(998);
    player.click("rltGrn_spin_Btn_Info");
    EXPECT_THAT(player.control("history_mc").children(), IsEmpty());
    EXPECT_EQ(player.text_of("history_note"), "No play with a stake since you came to this table.");
}

TEST(PlayHistory, LeavesOutRoundsWithoutAStakeAndOutlastsTheClosingUnlikeTheRules)
{
    AtGreenTable player(6);
    player.finish_round({{"credit", 1000}, {"winNumber", 4}});
    player.click("rltGrn_60_Btn_Info");
    EXPECT_FALSE(player.is_shown("rltGrn_60_history_pannel"));
    for (const char* dimmed : {"rltGrn_60_Btn_Info", "gamerules"})
        EXPECT_EQ(feel_under_pointer(player, dimmed), std::pair(1, 1)) << dimmed << " answers nothing";

    // Long enough for the next round's betting to open, which brings both buttons back to life.
    player.advance(20s);
    EXPECT_EQ(feel_under_pointer(player, "rltGrn_60_Btn_Info"), std::pair(2, 3));
    player.click_each({"gamerules", "rltGrn_60_Btn_Info"});
    // Takes the table past the next closing, which shuts the rules but leaves the history open.
    player.advance(50s);
    EXPECT_FALSE(player.is_shown("rules"));
    EXPECT_TRUE(player.is_shown("rltGrn_60_history_pannel"));
    EXPECT_THAT(player.control("history_mc").children(), IsEmpty());
    EXPECT_EQ(player.text_of("ttbtTxt"), "0");
}

} // namespace
} // namespace orvanto::roulette
