/*
 * Samples a seeded Chance to check that results come evenly, that multipliers above 1 are rare and
 * that the seed decides the result.
 */
#include "practice_server/chance.h"
#include "tests/support/testing.h"

#include <map>

namespace orvanto::practice {
namespace {

using namespace testing;

TEST(PracticeChance, ResultsAreUniformAndABonusIsRare)
{
    const Chance chance = seeded_chance(1);
    std::map<int, int> results;
    std::map<int, int> multipliers;
    for (int i = 0; i < 38000; ++i) {
        const Draw draw = chance(38);
        ++results[draw.result];
        ++multipliers[draw.multiplier];
    }
    // Each result is expected about 1000 times, and 150 either way is nearly five standard
    // deviations.
    EXPECT_THAT(results, AllOf(SizeIs(38), Each(Pair(AllOf(Ge(0), Lt(38)), AllOf(Gt(850), Lt(1150))))));
    EXPECT_THAT(multipliers, ElementsAre(Pair(1, Gt(33000)), Key(2), Key(3), Key(4), Key(5)));
}

TEST(PracticeChance, ASeedRepeatsItsResults)
{
    // Each call builds a new generator, so no state carries over between the results compared.
    const auto first_result = [](std::uint64_t seed) { return seeded_chance(seed)(1'000'000).result; };
    EXPECT_EQ(first_result(7), first_result(7));
    EXPECT_NE(first_result(7), first_result(8));
}

} // namespace
} // namespace orvanto::practice
