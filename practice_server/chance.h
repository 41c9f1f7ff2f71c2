// The source of the practice server's results, handed in so that a test can decide them.
#pragma once

#include <cstdint>
#include <functional>

namespace orvanto::practice {

struct Draw {
    int result = 0;
    int multiplier = 1; // the bonus or the joker, 1 to 10; a game that has neither ignores it
};

// Draws one round of a game whose results are 0 to `result_count` - 1.
using Chance = std::function<Draw(int result_count)>;

// Uniform results. The multiplier is mostly 1, and now and then 2 to 5.
Chance seeded_chance(std::uint64_t seed);

} // namespace orvanto::practice
