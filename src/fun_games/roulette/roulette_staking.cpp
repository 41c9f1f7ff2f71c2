#include "fun_games/roulette/roulette_staking.h"

namespace orvanto::fun {

namespace {

constexpr Duration repeat_interval = 150ms;

} // namespace

RouletteStaking::RouletteStaking(Visit& visit, const RouletteProfile& profile, TimedRound& round, RouletteBoard& board)
    : visit_(visit)
    , profile_(profile)
    , round_(round)
    , board_(board)
    , hold_repeat_(visit.time)
{
}

bool RouletteStaking::press(SpotIndex spot)
{
    if (visit_.session.game_balance < round_.coin_value())
        return false;
    bet_point_ = spot;
    add_coin(spot);
    has_repeated_ = false;
    hold_repeat_.every(repeat_interval, [this, spot] {
        has_repeated_ = true;
        add_coin(spot);
    });
    return true;
}

void RouletteStaking::slide_off(SpotIndex spot)
{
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

void RouletteStaking::add_coin(SpotIndex spot)
{
    if (round_.place(spot, round_.coin_value()) != Placement::placed)
        return;
    board_.show_stake(spot, round_.stakes()[spot]);
    visit_.sounds.play(sound::bet_snd);
}

void RouletteStaking::give_back(SpotIndex spot)
{
    round_.remove(spot);
    board_.show_stake(spot, 0);
}

} // namespace orvanto::fun
