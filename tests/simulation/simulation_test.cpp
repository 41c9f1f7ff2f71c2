#include "tests/support/testing.h"
#include "tools/simulation/simulation.h"

#include <array>
#include <numeric>

namespace orvanto::simulation {
namespace {

constexpr std::uint64_t seeds_per_batch = 12;

struct BatchReport {
    std::set<QString> screens;
    ByGame bets_accepted;
};

// Each seed must find no defect.
BatchReport simulate_all(const std::vector<std::uint64_t>& seeds, Network network)
{
    BatchReport batch;
    for (const std::uint64_t seed : seeds) {
        // Said beforehand, so that a crash too leaves its seed behind.
        std::cout << "orvanto-simulation " << (network == Network::delays_only ? "--delays-only " : "") << seed
                  << std::endl;
        const Report report = simulate(seed, network);
        EXPECT_EQ(report.defect, "") << "seed " << seed;
        for (const auto& [game, bets] : report.bets_accepted)
            batch.bets_accepted[game] += bets;
        for (const auto& [screen, acts] : report.acts_by_screen)
            batch.screens.insert(screen);
    }
    return batch;
}

class Simulation : public testing::TestWithParam<std::uint64_t> {};

TEST_P(Simulation, FindsNoDefectOnAnyOfTheNineScreens)
{
    std::vector<std::uint64_t> seeds(seeds_per_batch);
    std::iota(seeds.begin(), seeds.end(), GetParam() * seeds_per_batch);
    const BatchReport batch = simulate_all(seeds, Network::faulty);
    EXPECT_EQ(batch.screens.size(), 9U);
    EXPECT_GT(sum_of(batch.bets_accepted), 50);
}

INSTANTIATE_TEST_SUITE_P(Batches, Simulation, testing::Range<std::uint64_t>(0, 8));

// Each a run of 40 minutes at the fun games and then 20 at the tables. From 49 on they meet replies that cross the
// turn of a round in the ways that once led a fun game astray: a late bet reply, a press of bet OK during the spin, a
// take reply at the turn. Then a take answered before the server's round has ended, a late bet played on a round
// already drawn, a bet handed on from visit to visit, an app started again while its bet was on its way, and a game
// entered with betting open for a few seconds that the player leaves unused. At the tables most of them meet a start
// reply that comes after the round's bet has gone; the last four, a bet reply that comes after the next round's bet
// has gone, and a start reply that comes after the round's result.
constexpr std::array<std::uint64_t, 33> delayed_seeds{0,   1,   2,     3,     4,     5,     6,     7,   8,   9,   10,
                                                      11,  12,  13,    14,    15,    16,    17,    49,  53,  117, 202,
                                                      230, 333, 12903, 11850, 12998, 12006, 18179, 424, 429, 157, 207};
constexpr std::size_t delayed_batches = 5;

class DelayedSimulation : public testing::TestWithParam<std::size_t> {};

TEST_P(DelayedSimulation, NeverSendsThePlayerAwayByItselfFromAnyGame)
{
    const auto first_of = [](std::size_t batch) {
        return delayed_seeds.begin() + static_cast<std::ptrdiff_t>(batch * delayed_seeds.size() / delayed_batches);
    };
    BatchReport batch = simulate_all({first_of(GetParam()), first_of(GetParam() + 1)}, Network::delays_only);
    for (const char* game : {"fun_roulette", "fun_target", "european", "triple_chance"})
        EXPECT_TRUE(batch.screens.contains(game)) << game;
    for (const char* table : {"green_table", "blue_table", "roulette_spin"})
        EXPECT_GT(batch.bets_accepted[table], 0) << table;
    EXPECT_GT(sum_of(batch.bets_accepted), 100);
}

INSTANTIATE_TEST_SUITE_P(Batches, DelayedSimulation, testing::Range<std::size_t>(0, delayed_batches));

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
