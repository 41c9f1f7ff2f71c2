/*
 * Checks two corrections of the round clock against tables of worked cases, where an empty entry
 * means no correction.
 */
#include "fun_games/clock_correction.h"
#include "tests/support/testing.h"

namespace orvanto::fun {
namespace {

struct FixCase {
    int seconds_left;
    double server_seconds;
    std::optional<int> fix;
};

TEST(ClockCorrection, AllowsForTheCallsDurationAndGivesUpBeyondEightSeconds)
{
    // 22 and 38 give the largest corrections, 8 and -8; one second further, 21 and 39 give none.
    const std::vector<FixCase> cases{{30, 30, 0},  {29, 32, -1}, {27, 30, 2},  {30, 30.5, 0},  {30, 22, 8},
                                     {30, 38, -8}, {30, 21, {}}, {30, 39, {}}, {30, 1e300, {}}};
    for (const FixCase& row : cases)
        EXPECT_EQ(next_round_fix(row.seconds_left, row.server_seconds), row.fix) << row.server_seconds;
}

TEST(ClockCorrection, ByAResultCountsOnlyAfterTheCloseAndIsBounded)
{
    // Here a far-off value is held at -8 instead of being dropped, even 1e300.
    const std::vector<FixCase> cases{{4, 51, 2},  {4, 54, 1},   {4, 56, 0},   {4, 57, -1},
                                     {4, 50, {}}, {10, 57, {}}, {4, 175, -8}, {4, 1e300, -8}};
    for (const FixCase& row : cases)
        EXPECT_EQ(next_round_fix_by_result(row.seconds_left, row.server_seconds), row.fix) << row.server_seconds;
}

} // namespace
} // namespace orvanto::fun
