/*
 * Plays both fun roulettes through a round and saves a picture at each stage. The two share the
 * steps from the empty board to the win and differ in the prefix of their controls; the first also
 * has a zoom, which is pictured before and after. The order matters, since each state is built on
 * the one before.
 */
#include "tools/gallery/gallery.h"

namespace orvanto::gallery {

namespace {

void enter(rig::PracticeRig& rig, const QString& button)
{
    rig.log_in();
    rig.await_seconds_left(60, 42);
    rig.load({.result = 17, .multiplier = 3});
    rig.enter(button);
    // With the pointer moved off, the picture does not show a control as hovered.
    rig.move_away();
}

// From an empty board to a win. `prefix` is that of the game's controls.
void round_states(const Gallery& gallery, rig::PracticeRig& rig, const QString& prefix)
{
    // Pictures are named after the screen, so both games can share these steps without overwriting
    // each other's files.
    const QString name = rig.screen();
    // A coin holds for the spots after it, so twelve_2 gets 500 and column_1 gets 100. The last
    // coin is only left chosen.
    rig.click_all({prefix + "coin_1000", "red", "red", prefix + "coin_500", "twelve_2", prefix + "coin_100", "column_1",
                   "street_9", prefix + "coin_5", "pt0", "trio_1", "split_5_6", "line_3", prefix + "coin_50", "pt17",
                   "corner_17_18_20_21", prefix + "coin_10"});
    rig.hover("corner_28_29_31_32");
    gallery.save(rig, name + "-staked");

    rig.click_all({"Btn_neighbour", "nb_tier"});
    gallery.save(rig, name + "-racetrack");

    rig.click(prefix + "bet_ok_btn");
    rig.move_away();
    // The round was entered with 42 seconds left, so 58 is reached in the next one, two seconds
    // after the bets closed.
    rig.await_seconds_left(60, 58);
    gallery.save(rig, name + "-spinning");
    rig.advance(3s);
    gallery.save(rig, name + "-won");
}

} // namespace

void fun_roulette_states(const Gallery& gallery)
{
    rig::PracticeRig rig;
    enter(rig, "Btn_funrlt_am");
    gallery.save(rig, "fun_roulette");
    // This press zooms the table in and stakes nothing, so the spots clicked in round_states are
    // staked on the zoomed table.
    rig.click("pt17");
    rig.move_away();
    rig.advance(1s);
    gallery.save(rig, "fun_roulette-zoomed");
    round_states(gallery, rig, "roulette_");

    rig.click("roulette_take_btn");
    rig.advance(3s);
    rig.click_all({"roulWheelZoom", "roulette_previous_btn", "Btn_neighbour"});
    rig.hover("nb17");
    gallery.save(rig, "fun_roulette-unzoomed");
}

void european_states(const Gallery& gallery)
{
    rig::PracticeRig rig;
    enter(rig, "Btn_funrlt_eu");
    gallery.save(rig, "european");
    round_states(gallery, rig, "NewRoul_");
}

} // namespace orvanto::gallery
