/*
 * Checks the single-zero board, its racetrack and the stakes kept on it directly, without a table
 * or a server. The board's wire order is the base of the rest: a spot's index is its place in the
 * bet lists, racetrack cells refer to spots by it, and doubling goes through the stakes in that
 * order. The racetrack tests work out the expected groups anew from the wheel order and from the
 * numbers that each spot covers.
 */
#include "roulette_tables/racetrack.h"
#include "roulette_tables/stakes.h"
#include "tests/support/testing.h"

#include <map>
#include <set>

namespace orvanto::roulette {
namespace {

using testing::ElementsAre;

const Board& board = single_zero_board();

std::vector<QString> names_of(const std::vector<SpotIndex>& spots)
{
    std::vector<QString> names;
    names.reserve(spots.size());
    for (const SpotIndex spot : spots)
        names.push_back(board[spot].name);
    return names;
}

TEST(Board, KeepsItsSpotsInWireOrder)
{
    // A straight sits at its number plus 2. Splits within a row go row by row, from 42 to 65, but
    // those between rows go column by column: eleven from 66 on for the first column, then
    // split_2_5 at 77. Corners go row by row again, so 100 is the neighbour of 99. A changed order
    // would put stakes on other spots without any error.
    const std::map<SpotIndex, QString> landmarks{{0, "trio_1"},
                                                 {2, "pt0"},
                                                 {38, "pt36"},
                                                 {39, "split_0_1"},
                                                 {41, "split_0_3"},
                                                 {42, "split_1_2"},
                                                 {44, "split_4_5"},
                                                 {65, "split_35_36"},
                                                 {66, "split_1_4"},
                                                 {77, "split_2_5"},
                                                 {98, "split_33_36"},
                                                 {99, "corner_1_2_4_5"},
                                                 {100, "corner_2_3_5_6"},
                                                 {120, "corner_32_33_35_36"},
                                                 {121, "street_1"},
                                                 {133, "line_1"},
                                                 {144, "column_1"},
                                                 {147, "twelve_1"},
                                                 {150, "first_1to18"},
                                                 {151, "first_19to36"},
                                                 {152, "odd"},
                                                 {153, "even"},
                                                 {154, "red"},
                                                 {155, "black"}};
    ASSERT_EQ(board.size(), 156);
    for (const auto& [place, name] : landmarks)
        EXPECT_EQ(board[place].name, name);
}

TEST(Board, ListsAResultsWinningSpotsFromTheOutsideIn)
{
    // 34 lies in a corner of the layout, so it has just one corner, one line and two splits.
    EXPECT_THAT(names_of(board.winning_spots(34)),
                ElementsAre("red", "even", "first_19to36", "twelve_3", "corner_31_32_34_35", "column_1", "line_11",
                            "street_12", "split_31_34", "split_34_35", "pt34"));

    std::size_t entries = 0;
    for (int result = 0; result < board.result_count(); ++result)
        entries += board.winning_spots(result).size();
    // Each spot is listed once for every number it covers: 6 for the trios, 37 for the straights,
    // 120 for the splits, 88 for the corners, 36 for the streets, 66 for the lines, 36 each for
    // columns and twelves, and 108 for the six even chances.
    EXPECT_EQ(entries, 533);
    // The straight, three splits and two trios. No outside bet wins on 0.
    EXPECT_EQ(board.winning_spots(0).size(), 6);
}

TEST(Racetrack, ANumberStakesItselfFirstAndThenItsFourNeighboursOnTheWheel)
{
    const auto& order = single_zero_wheel_order;
    for (std::size_t place = 0; place < order.size(); ++place) {
        // The first 37 cells are indexed by their number, not by their place on the wheel.
        const RacetrackCell& cell = single_zero_racetrack()[order[place]];
        std::multiset<int> expected;
        // The size is added before 2 is taken away because the type is unsigned. Place 0 then
        // gives places 35, 36, 0, 1 and 2.
        for (std::size_t step = 0; step < 5; ++step)
            expected.insert(order[(place + order.size() - 2 + step) % order.size()]);
        std::multiset<int> staked;
        for (const SpotIndex spot : cell.bet_points)
            staked.insert(board[spot].numbers.begin(), board[spot].numbers.end());

        EXPECT_EQ(staked, expected) << cell.name;
        // The cell's own number must be first, since a balance that runs short pays for the spots
        // in this order.
        EXPECT_EQ(cell.bet_points.front(), board.straight(order[place]));
    }
}

TEST(Racetrack, TheSectorsShareOutTheWheelAndStakeJustWhatTheyLight)
{
    std::multiset<CellIndex> all_lit;
    // The four sectors follow the 37 number cells.
    for (CellIndex sector = 37; sector < 41; ++sector) {
        const RacetrackCell& cell = single_zero_racetrack().at(sector);
        // A set, because a number that two spots of one sector share is lit only once.
        std::set<CellIndex> covered;
        for (const SpotIndex spot : cell.bet_points)
            covered.insert(board[spot].numbers.begin(), board[spot].numbers.end());
        EXPECT_THAT(cell.neighbours, testing::UnorderedElementsAreArray(covered)) << cell.name;
        all_lit.insert(covered.begin(), covered.end());
    }
    // Duplicates count here, so a number in two sectors fails as surely as one in none.
    EXPECT_THAT(all_lit, testing::UnorderedElementsAreArray(single_zero_wheel_order));
}

TEST(Stakes, EachKindOfSpotHasItsMaximumAndItsReturn)
{
    struct Case {
        QString spot;
        Points maximum;
        int winner;
        Points brings;
    };
    // What comes back is the stake times 35 for a straight, 17.5 for a split, 12 for a trio or
    // street, 8.75 for a corner, 6 for a line, 3 for a column or twelve and 2 for an even chance.
    for (const Case& with : std::vector<Case>{{"pt17", 5000, 17, 175000},
                                              {"split_0_3", 6000, 0, 105000},
                                              {"trio_2", 5000, 3, 60000},
                                              {"street_4", 8000, 11, 96000},
                                              {"corner_1_2_4_5", 6000, 4, 52500},
                                              {"line_11", 50000, 31, 300000},
                                              {"column_3", 30000, 36, 90000},
                                              {"twelve_2", 50000, 13, 150000},
                                              {"black", 50000, 2, 100000}}) {
        // Twice the highest maximum, so the second placing is refused for the maximum and not for
        // want of money.
        Points balance = 100000;
        Stakes stakes(balance);
        const SpotIndex spot = board.index_of(with.spot);
        EXPECT_EQ(stakes.place(spot, with.maximum, 2), Placement::placed) << with.spot;
        EXPECT_EQ(stakes.place(spot, 2, 2), Placement::above_maximum) << with.spot;
        EXPECT_EQ(stakes.returns()[with.winner], with.brings) << with.spot;
        EXPECT_EQ(stakes.returns()[25], 0) << with.spot;
    }
}

TEST(Stakes, DoublingGoesInWireOrderAndPassesOverWhatItCannotDouble)
{
    // The stakes take 3160 and leave 115. pt1 would pass its maximum, pt2 takes 100 of the 115,
    // street_1 cannot have 50 of the remaining 15, and red still gets its 10, which leaves 5. Were
    // street_1 to go before pt2, pt2 could not be doubled.
    Points balance = 3160 + 115;
    Stakes stakes(balance);
    const std::map<QString, Points> before{{"pt1", 3000}, {"pt2", 100}, {"street_1", 50}, {"red", 10}};
    for (const auto& [spot, stake] : before)
        stakes.place(board.index_of(spot), stake, 2);

    stakes.double_up();

    const std::map<QString, Points> after{{"pt1", 3000}, {"pt2", 200}, {"street_1", 50}, {"red", 20}};
    for (const auto& [spot, stake] : after)
        EXPECT_EQ(stakes.values()[board.index_of(spot)], stake) << spot;
    EXPECT_EQ(balance, 5);
}

} // namespace
} // namespace orvanto::roulette
