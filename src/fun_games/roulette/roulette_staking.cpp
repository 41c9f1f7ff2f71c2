/*
 * Turns presses, holds and racetrack clicks into coins placed in the round, and shows the outcome
 * on the board. Additions go through `add_coin` and removals through `give_back`, which keep the
 * round's stakes and the chips on show in step.
 */
#include "fun_games/roulette/roulette_staking.h"

namespace orvanto::fun {

RouletteStaking::RouletteStaking(Visit& visit, const RouletteProfile& profile, TimedRound& round, RouletteBoard& board)
    : sounds_(visit.sounds)
    , profile_(profile)
    , round_(round)
    , board_(board)
    , hold_repeat_(visit)
{
}

bool RouletteStaking::press(SpotIndex spot)
{
    // Short balance is the one outcome that ends a press here. After any other, the spot becomes
    // the bet point and the hold starts.
    if (add_coin(spot) == Placement::short_of_balance)
        return false;
    bet_point_ = spot;
    has_repeated_ = false;
    hold_repeat_.start([this, spot] {
        has_repeated_ = true;
        add_coin(spot);
    });
    return true;
}

void RouletteStaking::slide_off(SpotIndex spot)
{
    // A slide is forgiven only on the pressed spot and before its first repeat; after that,
    // leaving stops the hold.
    const bool is_forgiven = profile_.forgives_early_slide && !has_repeated_ && spot == bet_point_;
    if (!is_forgiven)
        stop_repeat();
}

void RouletteStaking::stake_cell(roulette::CellIndex cell)
{
    for (const SpotIndex spot : profile_.racetrack[cell].bet_points)
        add_coin(spot);
}

void RouletteStaking::remove(SpotIndex spot)
{
    stop_repeat();
    // The stake must be looked at before it is given back, or the spot would always seem empty.
    if (round_.stakes()[spot] > 0)
        bet_point_ = spot;
    give_back(spot);
}

void RouletteStaking::cancel_last()
{
    if (bet_point_)
        give_back(*bet_point_);
}

void RouletteStaking::cancel_all()
{
    for (SpotIndex spot = 0; spot < profile_.board.size(); ++spot)
        give_back(spot);
}

Placement RouletteStaking::add_coin(SpotIndex spot)
{
    const Placement placement = round_.place(spot, round_.coin_value());
    if (placement == Placement::placed) {
        board_.show_stake(spot, round_.stakes()[spot]);
        sounds_.play(sound::bet_snd);
    }
    return placement;
}

void RouletteStaking::give_back(SpotIndex spot)
{
    round_.remove(spot);
    board_.show_stake(spot, 0);
}

} // namespace orvanto::fun
