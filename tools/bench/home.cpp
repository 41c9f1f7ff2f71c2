#include "tools/bench/bench.h"

namespace orvanto::bench {

// Both are still pictures, so it is their entry that counts.
std::vector<Scene> home_scenes()
{
    const auto login = [](Bench& bench) {
        bench.time_entry([&] { bench.restart(); });
        bench.film(1s);
    };
    const auto lobby = [](Bench& bench) {
        bench.restart();
        bench.time_entry([&] { bench.log_in(); });
        bench.film(1s);
    };
    return {{"login", login}, {"lobby", lobby}};
}

} // namespace orvanto::bench
