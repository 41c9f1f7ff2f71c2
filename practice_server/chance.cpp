/*
 * Makes a source of draws around one seeded engine that every call moves on, so the same seed and
 * the same order of calls repeat the results on the same standard library.
 */
#include "practice_server/chance.h"

#include <random>

namespace orvanto::practice {

namespace {

constexpr int draws_per_bonus = 10;
constexpr int lowest_bonus = 2;
constexpr int highest_bonus = 5;

} // namespace

Chance seeded_chance(std::uint64_t seed)
{
    return [engine = std::mt19937_64(seed)](int result_count) mutable {
        const auto between = [&](int lowest, int highest) {
            return std::uniform_int_distribution<int>(lowest, highest)(engine);
        };
        Draw draw{.result = between(0, result_count - 1)};
        // One draw in ten, on average, gets a bonus.
        if (between(1, draws_per_bonus) == 1)
            draw.multiplier = between(lowest_bonus, highest_bonus);
        return draw;
    };
}

} // namespace orvanto::practice
