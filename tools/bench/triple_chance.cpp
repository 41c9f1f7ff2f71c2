#include "tools/bench/bench.h"

namespace orvanto::bench {

namespace {

void enter_with(Bench& bench, int seconds_left)
{
    bench.await_seconds_left(120, seconds_left);
    bench.time_entry("Btn_tripleChance");
    bench.click("tripple_base");
}

} // namespace

std::vector<Scene> triple_chance_scenes()
{
    // From the wheels' growing to the end of their shrinking.
    const auto spin = [](Bench& bench) {
        enter_with(bench, 12);
        bench.click("hundred");
        bench.advance(11900ms);
        bench.film(8800ms);
    };
    // Until the hundred spots are nearly full, so that every beat changes them all.
    const auto hundred_held = [](Bench& bench) {
        enter_with(bench, 100);
        bench.press("hundred");
        bench.film(5300ms);
    };
    return {{"triple_chance-spin", spin}, {"triple_chance-hundred", hundred_held}};
}

} // namespace orvanto::bench
