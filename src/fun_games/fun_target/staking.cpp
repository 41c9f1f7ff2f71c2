/*
 * Turns pointer and keyboard input into stakes. Each attempt goes to the round, which accepts or
 * refuses it, and the spots then show what the round holds. bet_point_ is the spot that the
 * repeating chip and cancel_one act on, and cancel_one_armed_ says whether that button may work.
 * The amount box is a second way to stake, and while it is open no chips are taken.
 */
#include "fun_games/fun_target/staking.h"

namespace orvanto::fun::target {

Staking::Staking(Visit& visit, TargetView& view, TimedRound& round)
    : sounds_(visit.sounds)
    , view_(view)
    , round_(round)
    , hold_repeat_(visit)
{
    // The handlers keep `this`, so the object must stay where it is for as long as the clips can
    // call them.
    for (SpotIndex spot = 0; spot < number_count; ++spot)
        hook_spot(spot);
    view_.cancel_one.on(Pointer::click, [this] { cancel_one(); });
    view_.cancel_all.on(Pointer::click, [this] { cancel_all(); });
    view_.previous.on(Pointer::click, [this] { previous_bet(); });
    view_.amount.on_key_up([this](const KeyEvent& key) { amount_box_key_up(key.code); });

    Clip& scene = visit.scene();
    scene.on_key_down([this](const KeyEvent& key) { key_down(key.code); });
    scene.on_key_up([this](const KeyEvent&) { hold_repeat_.stop(); });
}

void Staking::open()
{
    view_.controls.say("Your Minimum Bet Is 1");
    for (SpotView& spot : view_.spots)
        spot.clip().set_hand_cursor(true);
}

void Staking::close()
{
    for (SpotView& spot : view_.spots)
        spot.clip().set_hand_cursor(false);
    hold_repeat_.stop();
    cancel_one_armed_ = false;
    view_.cancel_one.set_lit(false);
    view_.cancel_all.set_lit(false);
    view_.put_amount_box_away();
    // move_amount_box steps before it shows the box, so the next round's first Tab opens it over
    // spot 1, and spot 0 comes after 9.
    tab_index_ = 0;
}

void Staking::show_stakes()
{
    for (SpotIndex spot = 0; spot < number_count; ++spot) {
        if (const Points stake = round_.stakes()[spot]; stake > 0)
            view_.spots[spot].show_stake(stake);
        else
            view_.spots[spot].clear();
    }
}

void Staking::hook_spot(SpotIndex spot)
{
    Clip& clip = view_.spots[spot].clip();
    clip.on(Pointer::over, [this, spot] { pointer_over(spot); });
    clip.on(Pointer::out, [this, spot] { pointer_out(spot); });
    clip.on(Pointer::press, [this, spot] { press_spot(spot); });
    clip.on(Pointer::secondary_press, [this, spot] {
        if (round_.is_betting_open())
            remove_stake(spot);
    });
}

void Staking::pointer_over(SpotIndex spot)
{
    if (!round_.is_betting_open())
        return;
    hovered_once_.set(spot);
    view_.spots[spot].set_lit(true);
}

void Staking::pointer_out(SpotIndex spot)
{
    // Chips must not go on falling on a spot that the pointer has left.
    if (spot == bet_point_)
        hold_repeat_.stop();
    // A spot with a stake stays lit.
    if (hovered_once_[spot] && round_.stakes()[spot] == 0)
        view_.spots[spot].set_lit(false);
}

void Staking::press_spot(SpotIndex spot)
{
    // Only a pointer press arms cancel_one; the keypad calls start_staking directly and leaves the
    // button as it was.
    if (takes_chips() && start_staking(spot)) {
        cancel_one_armed_ = true;
        view_.cancel_one.set_lit(true);
    }
}

bool Staking::takes_chips() const
{
    return round_.is_betting_open() && !view_.amount_box.is_visible();
}

// A chip now, and one on every beat for as long as the press lasts and none is refused.
bool Staking::start_staking(SpotIndex spot)
{
    // If the first chip is refused, no repeat starts and bet_point_ stays on the spot before.
    if (!add_coin(spot))
        return false;
    bet_point_ = spot;
    hold_repeat_.start([this] {
        if (add_coin(bet_point_))
            view_.wheel.set_glinting(false);
        else
            hold_repeat_.stop();
    });
    return true;
}

bool Staking::add_coin(SpotIndex spot)
{
    if (!place(spot, round_.coin_value()))
        return false;
    sounds_.play(sound::bet_snd);
    view_.cancel_all.set_lit(true);
    return true;
}

bool Staking::place(SpotIndex spot, Points amount)
{
    if (round_.place(spot, amount) != Placement::placed)
        return false;
    // Shows the spot's whole stake as the round holds it: a chip of 10 on top of 50 reads 60.
    view_.spots[spot].show_stake(round_.stakes()[spot]);
    return true;
}

void Staking::remove_stake(SpotIndex spot)
{
    // Must stop before bet_point_ changes, or the next beat would stake on the new spot.
    hold_repeat_.stop();
    bet_point_ = spot;
    // Checked while the round still holds the stake. A spot without one is not cleared, so it
    // stays lit under the pointer.
    if (round_.stakes()[spot] > 0)
        view_.spots[spot].clear();
    round_.remove(spot);
    if (round_.stakes().total() == 0)
        view_.cancel_all.set_lit(false);
}

void Staking::cancel_one()
{
    // Takes the spot's whole stake, not just the last chip: three chips of 10 go as 30. A second
    // click then finds nothing there and does nothing.
    if (!cancel_one_armed_ || round_.stakes()[bet_point_] == 0)
        return;
    remove_stake(bet_point_);
    if (round_.stakes().total() == 0)
        view_.cancel_one.set_lit(false);
    open();
}

void Staking::cancel_all()
{
    if (!round_.is_betting_open())
        return;
    for (SpotIndex spot = 0; spot < number_count; ++spot)
        round_.remove(spot);
    // Redraws all spots from the emptied round, which also darkens them.
    show_stakes();
    view_.cancel_one.set_lit(false);
    view_.cancel_all.set_lit(false);
    open();
}

// The offer goes and the buttons light up even where the balance does not cover it.
void Staking::previous_bet()
{
    round_.restore_previous_bet();
    round_.withdraw_previous_bet();
    view_.controls.bet_ok.set_lit(true);
    view_.cancel_all.set_lit(true);
}

void Staking::key_down(int code)
{
    // Any key ends a running repeat, even one started with the pointer.
    hold_repeat_.stop();
    if (takes_chips())
        round_.show_stake_figures();

    if (code == key_code::enter)
        press_enter();
    else if (code == key_code::space && round_.may_take())
        round_.press_take();
    else if (code == key_code::tab && round_.is_betting_open())
        move_amount_box();
    else if (code >= key_code::keypad_0 && code <= key_code::keypad_9 && takes_chips())
        start_staking(code - key_code::keypad_0);
}

// In the box it is the key's release that counts.
void Staking::press_enter()
{
    if (view_.amount_box.is_visible())
        return;
    // While the offer stands, Enter takes it up. previous_bet withdraws it, so the next Enter
    // confirms the bet.
    if (round_.is_previous_bet_offered())
        previous_bet();
    else
        round_.press_bet_ok();
}

void Staking::move_amount_box()
{
    tab_index_ = (tab_index_ + 1) % number_count;
    view_.show_amount_box_over(tab_index_);
}

void Staking::amount_box_key_up(int code)
{
    // Text that is not a number, an empty box included, reads as 0.
    const Points amount = view_.amount.text().toDouble();
    // Checked on each release, before Enter is looked at: 6000 loses its last digit and becomes
    // 600, and nothing is staked yet.
    if (amount > spot_limit)
        return view_.amount.set_text(view_.amount.text().chopped(1));
    if (code != key_code::enter)
        return;

    view_.put_amount_box_away();
    // tab_index_ is kept, so the next Tab moves on from this spot.
    place(tab_index_, amount);
    round_.withdraw_previous_bet();
    if (round_.stakes().total() > 0)
        view_.cancel_all.set_lit(true);
}

} // namespace orvanto::fun::target
