/*
 * Plays one round of the triple chance game, saving a picture after the single, double and triple
 * stakes, during the spin, at the win and after it is taken. All the steps share one rig, so each
 * picture builds on the stakes and the clock left by those before it.
 */
#include "tools/gallery/gallery.h"

namespace orvanto::gallery {

void triple_chance_states(const Gallery& gallery)
{
    rig::PracticeRig rig;
    rig.log_in();
    rig.await_seconds_left(120, 65);
    rig.enter("Btn_tripleChance");
    rig.move_away();
    gallery.save(rig, "triple_chance");

    rig.click_all({"single_base.invitation", "tripple_fun_coin_50", "single_5", "tripple_fun_coin_5000", "single_8"});
    rig.move_away();
    gallery.save(rig, "triple_chance-single");

    rig.click_all({"single_base.tripple_click", "double_window", "tripple_fun_coin_1000", "double_window.point_88",
                   "tripple_fun_coin_25", "double_window.tripple_row_4", "double_window.point_5"});
    rig.move_away();
    gallery.save(rig, "triple_chance-double");

    rig.click_all({"tripple_base.invitation", "tripple_select_3", "tripple_fun_coin_100", "tripple_window.point_68",
                   "tripple_fun_coin_10", "tripple_window.tripple_column_5"});
    rig.move_away();
    gallery.save(rig, "triple_chance-triple");

    // This has to come before the server draws for the round, or the result would come from the
    // seeded chance.
    rig.load({.result = 305});
    // Both waits are needed: the wheel is not up yet, so waiting only for it to be gone would end
    // at once.
    rig.advance_until([&] { return rig.is_shown("wheel_bg"); });
    rig.advance(2s);
    gallery.save(rig, "triple_chance-spinning");

    rig.advance_until([&] { return !rig.is_shown("wheel_bg"); });
    gallery.save(rig, "triple_chance-won");

    rig.click("tripple_take_btn");
    rig.move_away();
    rig.advance(1s);
    gallery.save(rig, "triple_chance-taken");
}

} // namespace orvanto::gallery
