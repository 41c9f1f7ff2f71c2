/*
 * Turns presses on chips, board, racetrack and buttons into stakes and shows the result. Handlers
 * hooked through on_while_open ask `open_` at the moment of the event, so open and close set flags
 * and never hook or unhook anything. A press goes through press_spot or press_cell to add_coin or
 * clear_single_coin, which change `stakes_` and then the controls to match; show_amounts follows
 * once the whole press is done. Remove mode is a chip value of 0, with the chip to return to kept
 * in the session as `last_coin_val`.
 */
#include "roulette_tables/betting.h"

namespace orvanto::roulette {

Betting::Betting(Visit& visit, const TableProfile& profile, TableView& view)
    : visit_(visit)
    , profile_(profile)
    , view_(view)
    , controls_(view.stakes)
    , stakes_(visit.session.game_balance)
{
    // The handlers keep `this`, so the object must stay at its address while the controls can send
    // events.
    hook_chips();
    hook_board();
    hook_buttons();
}

void Betting::hook_chips()
{
    for (std::size_t chip = 0; chip < table_chips.size(); ++chip) {
        controls_.chips[chip]->on(Pointer::press, [this, value = table_chips[chip].value] {
            if (!open_ && !profile_.chips_always_live)
                return;
            visit_.session.last_coin_val = value;
            choose_chip(value);
        });
    }
}

void Betting::hook_board()
{
    for (SpotIndex spot = 0; spot < controls_.board.spots().size(); ++spot) {
        on_while_open(controls_.board[spot], profile_.stakes_on, [this, spot] { press_spot(spot); });
        on_while_open(controls_.board[spot], Pointer::secondary_press, [this, spot] {
            clear_single_coin(spot);
            show_amounts();
        });
    }
    // The lambdas below refer to the member itself and not to this local name, so they stay valid
    // after the function returns.
    const RacetrackView& racetrack = controls_.racetrack;
    for (CellIndex cell = 0; cell < racetrack.cells().size(); ++cell) {
        on_while_open(racetrack[cell], profile_.stakes_on, [this, cell] { press_cell(cell); });
        on_while_open(racetrack[cell], Pointer::over, [&racetrack, cell] { racetrack.light_group(cell); });
        // Not bound to `open_`, so a group that was lit before betting closed still goes out when
        // the pointer leaves it.
        racetrack[cell].on(Pointer::out, [&racetrack] { racetrack.put_all_out(); });
    }
}

void Betting::hook_buttons()
{
    on_while_open(controls_.remove_button, Pointer::press, [this] {
        visit_.session.last_coin_val = coin_value_;
        choose_chip(0);
    });
    on_while_open(controls_.clear_all_button, Pointer::press, [this] { clear_all_bets(); });
    on_while_open(controls_.double_up_button, Pointer::click, [this] { double_up(); });
    // Bound to `rebet_armed_` and not to `open_`: open sets it if there is a rebet to offer, and
    // close clears it.
    controls_.rebet_button.on(Pointer::press, [this] {
        if (rebet_armed_)
            rebet();
    });
    view_.game_msg.ok_button().on(Pointer::click, [this] { view_.game_msg.hide(); });
}

void Betting::on_while_open(Clip& control, Pointer event, Task handler)
{
    control.on(event, [this, handler = std::move(handler)] {
        if (open_)
            handler();
    });
}

void Betting::open()
{
    open_ = true;
    rebet_armed_ = stakes_.offers_rebet();
    view_.info.clear();
    // A clock that was set back opens betting a second time, on the chips already placed.
    if (stakes_.total() == 0)
        view_.total_bets.clear();
    controls_.show_open(true);
    controls_.rebet_button.set_live(rebet_armed_);
    if (rebet_armed_)
        controls_.show_rebet_button(true);
}

void Betting::close()
{
    open_ = rebet_armed_ = false;
    view_.info.clear();
    controls_.show_open(false);
    controls_.rebet_button.set_live(false);
    controls_.show_rebet_button(false);
    controls_.show_stake_buttons(false);
}

void Betting::choose_chip(Points value)
{
    coin_value_ = value;
    controls_.mark_chip(value);
}

void Betting::end_remove_mode()
{
    // `last_coin_val` can be 0, as when the remove button is pressed twice, and going back to 0
    // would leave remove mode on; the lower bound of the smallest chip prevents that.
    if (is_removing())
        choose_chip(std::max(visit_.session.last_coin_val, smallest_chip));
}

void Betting::press_spot(SpotIndex spot)
{
    view_.winval.clear();
    view_.total_won.clear();
    if (is_removing())
        clear_single_coin(spot);
    else
        add_coin(spot, min_value(single_zero_board()[spot].kind, profile_.minimum));
    show_amounts();
}

void Betting::press_cell(CellIndex cell)
{
    view_.winval.clear();
    // Clearing the last stake ends remove mode, which must not turn the rest of this press into staking.
    const bool removes = is_removing();
    // Each bet point is staked by itself against the smallest chip, not against the spot's own
    // minimum as in press_spot, and the loop goes on after a refusal, so a press may place some of
    // its coins and not others.
    for (const SpotIndex spot : single_zero_racetrack()[cell].bet_points) {
        if (removes)
            clear_single_coin(spot);
        else
            add_coin(spot, smallest_chip);
    }
    show_amounts();
}

void Betting::add_coin(SpotIndex spot, Points minimum)
{
    switch (stakes_.place(spot, coin_value_, minimum)) {
    case Placement::short_of_balance:
        return refuse("Insufficient Balance");
    case Placement::above_maximum:
        return refuse("Maximum allowed bet is : " + number_text(terms_of(single_zero_board()[spot].kind).max_value));
    case Placement::below_minimum:
        return refuse("Minimum bet is " + number_text(minimum));
    case Placement::placed:
        break;
    }
    controls_.display_coin(spot, stakes_.values()[spot]);
    visit_.sounds.play(sound::clk_snd);
    view_.info.clear();
    controls_.show_rebet_button(false);
    controls_.show_stake_buttons(true);
}

void Betting::refuse(const QString& message)
{
    view_.info.set_text(message);
    view_.game_msg.tell(message);
}

void Betting::clear_single_coin(SpotIndex spot)
{
    // Takes back the spot's whole stake and not one coin, which is why the coin is shown as 0.
    stakes_.take_back(spot);
    controls_.display_coin(spot, 0);
    if (stakes_.total() == 0)
        show_board_emptied();
}

void Betting::clear_all_coins()
{
    view_.winval.clear();
    for (SpotIndex spot = 0; spot < stakes_.values().size(); ++spot)
        stakes_.take_back(spot);
    show_coins();
    show_board_emptied();
    show_balance();
}

void Betting::forfeit_all_coins()
{
    // Zeroed first, so that the take_back calls in clear_all_coins find nothing to return to the
    // balance.
    stakes_.reset_to_zero();
    clear_all_coins();
}

void Betting::clear_all_bets()
{
    visit_.sounds.play(sound::click1);
    clear_all_coins();
    view_.total_bets.clear();
}

void Betting::double_up()
{
    visit_.sounds.play(sound::click1);
    stakes_.double_up();
    show_coins();
    show_amounts();
}

void Betting::rebet()
{
    controls_.show_rebet_button(false);
    // Asked before anything is cleared, so that a balance that falls short leaves the chips on the
    // board as they are. Clearing hides the stake buttons, so they must be shown again afterwards.
    if (stakes_.covers_rebet()) {
        clear_all_coins();
        stakes_.rebet();
        show_coins();
        visit_.sounds.play(sound::clk_snd);
        controls_.show_stake_buttons(true);
    }
    show_amounts();
}

void Betting::show_board_emptied()
{
    controls_.show_stake_buttons(false);
    if (stakes_.offers_rebet())
        controls_.show_rebet_button(true);
    // With no stakes left there is nothing to remove, so the next press on a spot stakes again.
    end_remove_mode();
}

void Betting::show_coins()
{
    for (SpotIndex spot = 0; spot < stakes_.values().size(); ++spot)
        controls_.display_coin(spot, stakes_.values()[spot]);
}

void Betting::show_balance()
{
    view_.balance.set_text(number_text(visit_.session.game_balance));
}

void Betting::show_amounts()
{
    show_balance();
    view_.total_bets.set_text(number_text(stakes_.total()));
}

} // namespace orvanto::roulette
