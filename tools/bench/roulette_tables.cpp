/*
 * Scenes of the roulette tables: an idle wheel, a landing with every spot staked, and the spin
 * game, whose wheel is started by a button. The two tables follow a clock, so their scenes first
 * wait for a point in the round.
 */
#include "roulette_tables/board.h"
#include "tools/bench/bench.h"

namespace orvanto::bench {

namespace {

void stake_every_spot(Bench& bench)
{
    bench.click("coin12");
    for (const roulette::Spot& spot : roulette::single_zero_board().spots())
        bench.click(spot.name);
}

void idle_wheel(Bench& bench)
{
    // The film of 12 seconds ends with about 38 still left, so no landing gets into the idle
    // figures.
    bench.await_seconds_left(80, 50);
    bench.time_entry("Btn_green_rlt");
    bench.film(12s);
}

// From the launch of the ball until the winning chips have flown.
void full_landing(Bench& bench)
{
    bench.load({.result = 17, .multiplier = 2});
    bench.await_seconds_left(60, 12);
    bench.time_entry("Btn_blue_rlt");
    stake_every_spot(bench);
    bench.advance(11s);
    bench.film(8s);
}

void full_spin(Bench& bench)
{
    bench.load({.result = 17});
    bench.time_entry("Btn_rlt_spin");
    stake_every_spot(bench);
    // This second of waiting goes into the same figures as the spin filmed below.
    bench.film(1s);
    bench.click("rltGrn_spin_spin_btn");
    bench.film(10s);
}

} // namespace

std::vector<Scene> roulette_table_scenes()
{
    return {
        {"green_table-idle", idle_wheel}, {"blue_table-landing", full_landing}, {"roulette_spin-landing", full_spin}};
}

} // namespace orvanto::bench
