/*
 * Checks the order of the double zero board's spots, which spots a result wins on, and the returns
 * and shares worked out from stakes on it. A spot's index is its place in the list of stakes, so
 * the order tests and the payout tests rest on the same numbering. Double zero is result 37
 * throughout.
 */
#include "fun_games/fun_roulette/double_zero_board.h"
#include "fun_games/roulette/returns.h"
#include "tests/support/testing.h"

namespace orvanto::roulette {
namespace {

using testing::UnorderedElementsAre;

TEST(DoubleZeroBoard, KeepsItsWireOrder)
{
    // Most landmarks sit where a run of spots begins or ends, so a spot added, lost or moved
    // shifts one of them. Number n is at 3 + n, which puts pt0 at 3 and pt37 at 40.
    const std::map<SpotIndex, QString> landmarks{
        {0, "trio_1"},      {2, "trio_3"},           {3, "pt0"},           {40, "pt37"},
        {41, "split_0_1"},  {42, "split_0_2"},       {43, "split_2_37"},   {44, "split_3_37"},
        {45, "split_0_37"}, {46, "split_1_2"},       {69, "split_35_36"},  {70, "split_1_4"},
        {81, "split_2_5"},  {103, "corner_1_2_4_5"}, {125, "street_1"},    {137, "line_1"},
        {148, "column_1"},  {151, "twelve_1"},       {154, "first_1to18"}, {159, "black"}};
    ASSERT_EQ(double_zero_board().size(), 160U);
    for (const auto& [index, name] : landmarks)
        EXPECT_EQ(double_zero_board()[index].name, name) << index;
}

TEST(DoubleZeroBoard, CoversEachZeroWithSixSpots)
{
    const auto covering = [](int result) {
        QStringList names;
        for (const SpotIndex spot : double_zero_board().winning_spots(result))
            names.append(double_zero_board()[spot].name);
        return names;
    };
    EXPECT_THAT(covering(0), UnorderedElementsAre("trio_1", "trio_2", "split_0_1", "split_0_2", "split_0_37", "pt0"));
    EXPECT_THAT(covering(double_zero),
                UnorderedElementsAre("trio_2", "trio_3", "split_0_37", "split_2_37", "split_3_37", "pt37"));
    // These are pt2, five splits, three trios, two corners, a street, a line and five outside
    // bets: column, dozen, low half, even and black.
    EXPECT_EQ(covering(2).size(), 18);
}

TEST(Returns, FollowFromHowManyResultsASpotCovers)
{
    struct Case {
        const char* spot;
        int result;
        Points returned;
        const char* share;
    };
    const Board& board = double_zero_board();
    // A stake of 10 returns 10 * 36 / n on a spot of n numbers, and its share is 10 / n: a trio
    // gives 120 and 3.33. Neither zero counts as even or odd, so 37 pays nothing on odd.
    for (const Case& each : std::initializer_list<Case>{{"pt37", 37, 360, "10.00"},
                                                        {"split_0_37", 0, 180, "5.00"},
                                                        {"trio_3", 3, 120, "3.33"},
                                                        {"corner_1_2_4_5", 5, 90, "2.50"},
                                                        {"line_11", 31, 60, "1.67"},
                                                        {"column_2", 35, 30, "0.83"},
                                                        {"red", 36, 20, "0.56"},
                                                        {"even", 0, 0, "0.00"},
                                                        {"odd", 37, 0, "0.00"}}) {
        std::vector<Points> stakes(board.size());
        stakes[board.index_of(each.spot)] = 10;
        EXPECT_EQ(fun::returns_by_result(board, stakes)[each.result], each.returned) << each.spot;
        EXPECT_EQ(fun::shares_by_result(board, stakes)[each.result], each.share) << each.spot;
    }
}

} // namespace
} // namespace orvanto::roulette
