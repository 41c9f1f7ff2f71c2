/*
 * Scenes of the two fun roulettes with every spot staked, which gives the renderer a full board to
 * paint. Each scene loads its result, waits for a chosen point of the 60-second round, enters
 * under the stopwatch and then films only the stretch of interest. Staking and waiting go by
 * unfilmed.
 */
#include "fun_games/fun_roulette/double_zero_board.h"
#include "tools/bench/bench.h"

namespace orvanto::bench {

namespace {

void enter(Bench& bench, const QString& button, int seconds_left)
{
    // The loading and the wait come before the stopwatch starts, so the entry figure holds
    // neither.
    bench.load({.result = 17, .multiplier = 2});
    bench.await_seconds_left(60, seconds_left);
    bench.time_entry(button);
}

void stake_every_spot(Bench& bench, const roulette::Board& board)
{
    for (const roulette::Spot& spot : board.spots())
        bench.click(spot.name);
}

// The first press in zoom mode stakes nothing.
void fill_big_table(Bench& bench)
{
    bench.click("roulette_coin_50");
    bench.click("pt0");
    // This gives the table half a second after the press on pt0 before the spots are clicked.
    bench.advance(500ms);
    stake_every_spot(bench, roulette::double_zero_board());
}

void table_zoom(Bench& bench)
{
    // With 50 seconds left, the second and a half advanced below stays well clear of the round's
    // end.
    enter(bench, "Btn_funrlt_am", 50);
    fill_big_table(bench);
    bench.click("roulWheelZoom");
    bench.film(500ms);
    bench.click("roulWheelZoom");
    bench.click("pt0");
    bench.film(500ms);
}

// From the wheel's growing until it is small again.
void fun_roulette_spin(Bench& bench)
{
    enter(bench, "Btn_funrlt_am", 12);
    fill_big_table(bench);
    // Of the 12 seconds left at entry at most one remains, so the film takes in the end of the
    // round.
    bench.advance(11s);
    bench.film(7500ms);
}

void european_spin(Bench& bench)
{
    enter(bench, "Btn_funrlt_eu", 12);
    stake_every_spot(bench, roulette::single_zero_board());
    bench.advance(11500ms);
    bench.film(5s);
}

} // namespace

std::vector<Scene> fun_roulette_scenes()
{
    return {
        {"fun_roulette-zoom", table_zoom}, {"fun_roulette-spin", fun_roulette_spin}, {"european-spin", european_spin}};
}

} // namespace orvanto::bench
