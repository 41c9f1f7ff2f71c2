/*
 * Plays the green table, the blue table and the spin game, and has the gallery save a picture at
 * chosen points. A PracticeRig answers requests by itself as the clock moves, while a plain Rig is
 * used where the replies are written by hand. Each set of states builds its own rigs, so no game
 * state carries over between them. Within a set the order matters: a draw has to be loaded before
 * it is made, and a picture shows whatever the clock and the pointer were last left at.
 */
#include "tools/gallery/gallery.h"

#include <QJsonArray>

namespace orvanto::gallery {

namespace {

void stake(rig::Rig& rig, const QString& chip, const QStringList& spots)
{
    // The chip is pressed once and the spots after it, so a spot listed twice, like pt32 in the
    // spread below, is pressed twice with the same chip.
    rig.click(chip);
    for (const QString& spot : spots)
        rig.click(spot);
}

void stake_a_spread(rig::Rig& rig)
{
    stake(rig, "coin16", {"red"});
    stake(rig, "coin15", {"twelve_2", "column_3"});
    stake(rig, "coin13", {"corner_5_6_8_9", "street_9", "pt32", "pt32"});
    stake(rig, "coin12", {"nb17", "split_17_20", "line_4", "trio_2"});
    rig.move_away();
}

void await_result(rig::Rig& rig)
{
    // The condition is tested before the clock moves, so this returns at once if the text is
    // already filled.
    rig.advance_until([&] { return !rig.text_of("winval_timer_txt").isEmpty(); });
}

void green_table_states(const Gallery& gallery)
{
    rig::PracticeRig rig;
    rig.log_in();
    // With 46 of 80 seconds left at the press, the 40 ms of entering and the 4 s after it put the
    // first picture at just under 42 seconds.
    rig.await_seconds_left(80, 46);
    rig.enter("Btn_green_rlt");
    rig.move_away();
    rig.advance(4s);
    gallery.save(rig, "green_table");

    rig.click("gamerules");
    gallery.save(rig, "green_table-rules");
    rig.click("close_btn");

    // The draw stays in force until another is loaded. 17 is covered by both nb17 and split_17_20
    // in the spread.
    rig.load({.result = 17, .multiplier = 2});
    stake_a_spread(rig);
    // The spread ends with the pointer moved away, so it is put back on a number for this picture.
    rig.hover("nb17");
    gallery.save(rig, "green_table-staked");
    rig.click("rltGrn_60_Bet_Confirm");
    rig.move_away();
    rig.advance(500ms);
    gallery.save(rig, "green_table-confirmed");
    await_result(rig);
    rig.advance_frames(8);
    gallery.save(rig, "green_table-result");

    for (int round = 1; round <= 12; ++round) {
        // The numbers run from 11 to 132, and PracticeRig takes each modulo the count of results,
        // so the large ones still give a valid draw.
        rig.load({.result = 11 * round});
        // Waiting for the button first keeps the stakes from being pressed, and await_result from
        // being asked, before the table is open again.
        rig.advance_until([&] { return rig.is_shown("rltGrn_60_Bet_Confirm"); });
        stake(rig, "coin12", {"red", "twelve_1", "nb_tier"});
        await_result(rig);
    }
    rig.advance(30s);
    rig.click("rltGrn_60_Btn_Info");
    rig.move_away();
    gallery.save(rig, "green_table-history");

    // Requests are still recorded from here on but get no answer, and the 50 s let the app run
    // into that silence.
    rig.server.serve_with([](const rig::Request&) {});
    rig.advance(50s);
    gallery.save(rig, "green_table-error");
}

void blue_table_states(const Gallery& gallery)
{
    rig::PracticeRig rig;
    rig.log_in();
    rig.await_seconds_left(60, 45);
    rig.enter("Btn_blue_rlt");
    rig.move_away();
    gallery.save(rig, "blue_table-waiting");
    rig.advance(12s);
    gallery.save(rig, "blue_table");

    // The longest figures and the longest refusal.
    rig::Rig rich;
    rich.log_in();
    rich.enter("Btn_blue_rlt", {{"credit", 99999999.99}, {"time", 48}, {"game_play", "620488162048816204"}});
    stake(rich, "coin17", QStringList(16, "black") + QStringList{"pt20", "split_20_23", "split_20_23"});
    stake(rich, "coin16", QStringList(3, "black"));
    rich.click("rltBlue_40_remove_btn");
    rich.move_away();
    rich.advance(1s);
    gallery.save(rich, "blue_table-refused");

    // The next round's start is refused, so its stakes have no round to go under.
    rig::Rig unnamed;
    unnamed.log_in();
    unnamed.enter("Btn_blue_rlt", {{"credit", 1000}, {"time", 54}, {"game_play", 500}});
    unnamed.advance_until([&] { return unnamed.server.count("/api/win") > 0; });
    unnamed.server.last_request("/api/win")
        .reply({{"status", true}, {"credit", 1000}, {"winNumber", 17}, {"history", QJsonArray{4, 17}}});
    // Entering has already sent one start request, so a count above one means that the next
    // round's has gone out.
    unnamed.advance_until([&] { return unnamed.server.count("/api/start") > 1; });
    unnamed.server.last_request("/api/start").reply({{"status", 0}});
    unnamed.advance_until([&] { return unnamed.is_shown("rltBlue_40_Bet_Confirm"); });
    stake(unnamed, "coin12", {"pt17", "red"});
    unnamed.move_away();
    unnamed.advance_until([&] { return unnamed.is_shown("Game_Msg"); });
    gallery.save(unnamed, "blue_table-given_back");
}

void roulette_spin_states(const Gallery& gallery)
{
    rig::PracticeRig rig;
    rig.log_in();
    rig.enter("Btn_rlt_spin");
    rig.move_away();
    gallery.save(rig, "roulette_spin");

    rig.click("gamerules");
    gallery.save(rig, "roulette_spin-rules");
    rig.click("close_btn");

    rig.load({.result = 32});
    stake_a_spread(rig);
    for (const char* control : {"btn_plus", "btn_plus", "btn_plus", "tic", "rltGrn_spin_spin_btn"})
        rig.click(control);
    rig.move_away();
    await_result(rig);
    gallery.save(rig, "roulette_spin-result");

    // The server is silenced first because a request takes one outcome only: had PracticeRig
    // answered this /api/init, the reply by hand would throw.
    rig.server.serve_with([](const rig::Request&) {});
    rig.advance(2s);
    rig.server.last_request("/api/init").reply({{"status", false}});
    gallery.save(rig, "roulette_spin-unavailable");
}

} // namespace

void roulette_table_states(const Gallery& gallery)
{
    green_table_states(gallery);
    blue_table_states(gallery);
    roulette_spin_states(gallery);
}

} // namespace orvanto::gallery
