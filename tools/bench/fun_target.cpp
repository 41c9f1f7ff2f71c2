#include "tools/bench/bench.h"

namespace orvanto::bench {

std::vector<Scene> fun_target_scenes()
{
    // The whole of a winning spin, and the first second of its celebration.
    const auto spin = [](Bench& bench) {
        bench.time_entry("Btn_funtarget");
        bench.click("fortune_bet7");
        bench.load({.result = 7, .multiplier = 4});
        bench.await_seconds_left(60, 0);
        bench.film(5s);
    };
    return {{"fun_target-spin", spin}};
}

} // namespace orvanto::bench
