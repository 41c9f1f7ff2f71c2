/*
 * Takes the fun target from an empty board through staking, typing, spinning and winning on the
 * practice server. A second, plain rig then shows an entry with extreme values, since there the
 * reply is written by hand. Each picture depends on the steps before it.
 */
#include "tools/gallery/gallery.h"

namespace orvanto::gallery {

void fun_target_states(const Gallery& gallery)
{
    rig::PracticeRig rig;
    rig.log_in();
    rig.await_seconds_left(60, 42);
    rig.enter("Btn_funtarget");
    gallery.save(rig, "fun_target");

    // Number 7 comes twice, so it holds two chips of 100.
    for (const auto& [chip, number] : {std::pair{5, 1}, {50, 3}, {5000, 4}, {100, 7}, {100, 7}}) {
        rig.click(QString("fortune_coin_%1").arg(chip));
        rig.click(QString("fortune_bet%1").arg(number));
    }
    rig.move_away();
    gallery.save(rig, "fun_target-staked");

    rig.tap_key(key_code::tab);
    rig.tap_key(key_code::tab);
    rig.type("250");
    gallery.save(rig, "fun_target-typing");

    rig.tap_key(key_code::enter);
    // The loaded result is 7, which was staked above, so the round is won.
    rig.load({.result = 7, .multiplier = 4});
    rig.await_seconds_left(60, 58);
    gallery.save(rig, "fun_target-spinning");
    // Waiting for the box itself rather than for a fixed time ties the picture to the celebration,
    // ten frames in.
    rig.advance_until([&] { return rig.is_shown("giftBox"); });
    rig.advance_frames(10);
    gallery.save(rig, "fun_target-won");

    rig::Rig extreme;
    extreme.log_in();
    // 46 of the round's 60 seconds have passed, so the 1250 ms below stay within this round.
    extreme.enter("Btn_funtarget", {{"credit", 99999999.99},
                                    {"fortune_time", 46},
                                    {"fortune_won_amount", 1250000},
                                    {"win_position", 2},
                                    {"fortune_joker", 25}});
    extreme.advance(1250ms);
    gallery.save(extreme, "fun_target-untaken");
}

} // namespace orvanto::gallery
