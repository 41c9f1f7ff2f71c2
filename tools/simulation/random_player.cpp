/*
 * Plays at random, one act at a time, with every choice drawn from the shared dice. An act that
 * presses or holds something down leaves it so, and the next act lets go unless the app has exited
 * and must first be restarted. Targets are gathered afresh from the visible scene for each aimed
 * act, so the player keeps no picture of the screen between acts.
 */
#include "tools/simulation/random_player.h"

#include "tools/simulation/game_guide.h"

namespace orvanto::simulation {

namespace {

// The spots of a board are one kind of control, or the buttons among them would hardly ever be tried.
QString kind_of(const Clip& control)
{
    // Both pt17 and pt5 become pt, and home_btn becomes homebtn.
    return QString(control.name()).removeIf([](QChar c) { return c.isDigit() || c == '_'; });
}

} // namespace

RandomPlayer::RandomPlayer(rig::PracticeRig& rig, Dice& dice)
    : rig_(rig)
    , dice_(dice)
{
}

Duration RandomPlayer::act()
{
    if (rig_.system.exited) {
        rig_.system.exited = false;
        rig_.restart();
    } else if (pressed_at_ || key_held_) {
        let_go();
    } else if (!guide_to(rig_) && dice_.one_in(4)) {
        fill_in_form();
    } else if (dice_.one_in(8)) {
        use_keys();
    } else {
        use_pointer();
    }

    if (pressed_at_ || key_held_)
        return dice_.one_in(6) ? dice_.up_to(1500ms) : dice_.up_to(100ms);
    // The long pause is kept for games, where it lets a round run on without the player.
    return dice_.one_in(8) && guide_to(rig_) ? dice_.up_to(25s) : dice_.up_to(600ms);
}

void RandomPlayer::let_go()
{
    // Clearing the state as it is used makes a second call harmless, so callers may let go without
    // knowing whether anything is held.
    if (key_held_)
        rig_.stage.key_up(*std::exchange(key_held_, std::nullopt));
    if (!pressed_at_)
        return;
    const QPointF pressed_at = *std::exchange(pressed_at_, std::nullopt);
    if (dice_.one_in(30))
        rig_.stage.cancel_press();
    else
        rig_.stage.release(dice_.one_in(10) ? somewhere() : pressed_at);
}

void RandomPlayer::use_pointer()
{
    const QPointF point = somewhere();
    if (dice_.one_in(12)) {
        rig_.stage.secondary_press(point);
    } else if (dice_.one_in(12)) {
        rig_.stage.move_pointer(point);
    } else {
        pressed_at_ = point;
        rig_.stage.press(point);
    }
}

void RandomPlayer::use_keys()
{
    const QString digit = QString::number(dice_.below(10));
    const std::vector<KeyEvent> keys{{key_code::enter, "\r"},
                                     {key_code::space, " "},
                                     {key_code::tab},
                                     {key_code::escape},
                                     {key_code::backspace},
                                     {digit.front().unicode(), digit},
                                     {key_code::keypad_0 + digit.toInt(), digit}};
    key_held_ = dice_.pick(keys);
    rig_.stage.key_down(*key_held_);
}

// Left to chance, no form would ever be filled in rightly.
void RandomPlayer::fill_in_form()
{
    if (rig_.screen() == "login" && can_reach(rig_, "submit_btn")) {
        rig_.fill_in("username_txt", rig::PracticeRig::user);
        rig_.fill_in("password_txt", rig::PracticeRig::password);
        rig_.click("submit_btn");
    } else if (rig_.screen() == "lobby" && can_reach(rig_, "changepassword_btn")) {
        // The new password is the old one, so later logins still work.
        for (const char* input : {"crntpassword", "newpassword", "confirmpassword"})
            rig_.fill_in(input, rig::PracticeRig::password);
        rig_.click("changepassword_btn");
    }
}

QPointF RandomPlayer::somewhere()
{
    // These points run from -17 across and -16 down, so some fall outside the stage and others
    // between controls.
    if (dice_.one_in(20))
        return {dice_.below(1400) - 17.0, dice_.below(800) - 16.0};

    std::map<QString, std::vector<const Clip*>> controls;
    for_each_visible(rig_.stage.scene(), [&](Clip& clip) {
        if (clip.has_hit_area() && !kept_off_.contains(clip.name()))
            controls[kind_of(clip)].push_back(&clip);
    });
    // A visit must mostly last for some rounds.
    if (const GameGuide* guide = guide_to(rig_); guide && !dice_.one_in(6))
        controls.erase(kind_of(rig_.control(guide->way_out)));
    // The kind is drawn first and then one control of it. With 38 spots of one kind and 5 single
    // buttons, each button has a chance of 1 in 6, not 1 in 43.
    return rig::stage_rect_of(*dice_.pick(dice_.pick(controls).second)).center();
}

} // namespace orvanto::simulation
