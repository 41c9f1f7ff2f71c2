// How the player stakes on the fun target and takes stakes back: by pointer, by keypad and by a typed amount.
#pragma once

#include "fun_games/fun_target/target_view.h"
#include "fun_games/hold_repeat.h"
#include "fun_games/timed_round.h"

#include <bitset>

namespace orvanto::fun::target {

// Every refusal is silent. It hooks the spots, the cancels, the previous bet and all of the screen's keys.
class Staking {
public:
    Staking(Visit& visit, TargetView& view, TimedRound& round);

    void open();
    void close();
    void show_stakes();

private:
    void hook_spot(SpotIndex spot);
    void pointer_over(SpotIndex spot);
    void pointer_out(SpotIndex spot);
    void press_spot(SpotIndex spot);

    bool takes_chips() const;
    bool start_staking(SpotIndex spot);
    bool add_coin(SpotIndex spot);
    bool place(SpotIndex spot, Points amount);

    void remove_stake(SpotIndex spot);
    void cancel_one();
    void cancel_all();
    void previous_bet();

    void key_down(int code);
    void press_enter();
    void move_amount_box();
    void amount_box_key_up(int code);

    SoundBank& sounds_;
    TargetView& view_;
    TimedRound& round_;

    HoldRepeat hold_repeat_;
    // The spot touched last: the one that the repeat feeds and that cancel one clears.
    SpotIndex bet_point_ = 0;
    bool cancel_one_armed_ = false;
    SpotIndex tab_index_ = 0;
    // Until the pointer has lit a spot it does not put it out either, which would end the mark of an untaken win.
    std::bitset<number_count> hovered_once_;
};

} // namespace orvanto::fun::target
