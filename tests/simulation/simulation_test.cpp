#include "tests/support/testing.h"
#include "tools/simulation/simulation.h"

namespace orvanto::simulation {
namespace {

constexpr std::uint64_t seeds_per_batch = 12;

class Simulation : public testing::TestWithParam<std::uint64_t> {};

TEST_P(Simulation, FindsNoDefectOnAnyOfTheNineScreens)
{
    std::set<QString> screens;
    int bets = 0;
    for (std::uint64_t seed = GetParam() * seeds_per_batch; seed < (GetParam() + 1) * seeds_per_batch; ++seed) {
        // Said beforehand, so that a crash too leaves its seed behind.
        std::cout << "orvanto-simulation " << seed << std::endl;
        const Report report = simulate(seed);
        EXPECT_EQ(report.defect, "") << "seed " << seed;
        bets += report.bets_accepted;
        for (const auto& [screen, acts] : report.acts_by_screen)
            screens.insert(screen);
    }
    EXPECT_EQ(screens.size(), 9U);
    EXPECT_GT(bets, 50);
}

INSTANTIATE_TEST_SUITE_P(Batches, Simulation, testing::Range<std::uint64_t>(0, 8));

TEST(SimulationSeed, RepeatsItsRun)
{
    const Report first = simulate(7);
    const Report second = simulate(7);
    EXPECT_EQ(first.acts_by_screen, second.acts_by_screen);
    EXPECT_EQ(first.faults, second.faults);
    EXPECT_EQ(first.bets_accepted, second.bets_accepted);
}

} // namespace
} // namespace orvanto::simulation
