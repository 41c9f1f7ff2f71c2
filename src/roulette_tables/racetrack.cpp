/*
 * Builds the racetrack for a board: 37 number cells from a table of pockets, then four sectors
 * written out by hand. Each cell holds the cells that light with it and the spots that it stakes,
 * already resolved to indices, so the board must be complete first. The four sectors together hold
 * each of the 37 pockets once.
 */
#include "roulette_tables/racetrack.h"

#include <QStringList>

namespace orvanto::roulette {

namespace {

// Each number, then the two pockets on either side of it. Their order follows no rule.
constexpr std::array<std::array<int, 5>, 37> pocket_groups{{
    {0, 3, 15, 26, 32},  {1, 33, 16, 14, 20},  {2, 25, 17, 4, 21},  {3, 0, 26, 35, 12},  {4, 21, 2, 15, 19},
    {5, 16, 24, 10, 23}, {6, 27, 13, 17, 34},  {7, 29, 18, 12, 28}, {8, 10, 23, 11, 30}, {9, 31, 14, 18, 22},
    {10, 23, 8, 24, 5},  {11, 30, 8, 13, 36},  {12, 28, 7, 3, 35},  {13, 36, 11, 6, 27}, {14, 20, 1, 9, 31},
    {15, 19, 4, 0, 32},  {16, 24, 5, 1, 33},   {17, 34, 6, 2, 25},  {18, 22, 9, 7, 29},  {19, 4, 21, 32, 15},
    {20, 1, 33, 14, 31}, {21, 2, 25, 19, 4},   {22, 9, 31, 29, 18}, {23, 30, 8, 5, 10},  {24, 5, 10, 33, 16},
    {25, 17, 34, 21, 2}, {26, 0, 32, 3, 35},   {27, 13, 36, 6, 34}, {28, 7, 29, 12, 35}, {29, 18, 22, 7, 28},
    {30, 8, 23, 11, 36}, {31, 14, 20, 9, 22},  {32, 15, 19, 0, 26}, {33, 16, 24, 1, 20}, {34, 6, 27, 17, 25},
    {35, 12, 28, 3, 26}, {36, 11, 30, 13, 27},
}};

// The first pocket is the cell's own number. It is its own first neighbour and its straight is
// staked first: nb17 stakes 17, then 34, 6, 2 and 25.
RacetrackCell number_cell(const Board& board, const std::array<int, 5>& pockets)
{
    RacetrackCell cell{.name = "nb" + QString::number(pockets.front())};
    for (const int pocket : pockets) {
        cell.neighbours.push_back(pocket);
        cell.bet_points.push_back(board.straight(pocket));
    }
    return cell;
}

// The pockets say what lights and the spots what is staked. The two lists must cover the same
// numbers, which nothing here checks by itself.
RacetrackCell sector(const Board& board, const QString& name, std::vector<CellIndex> pockets, const QStringList& spots)
{
    RacetrackCell cell{.name = name, .neighbours = std::move(pockets)};
    for (const QString& spot : spots)
        cell.bet_points.push_back(board.index_of(spot));
    return cell;
}

} // namespace

Racetrack make_racetrack(const Board& board, const QString& zero_game_split)
{
    Racetrack cells;
    // The rows of the table run from 0 to 36, so a cell's index equals its number. The sectors
    // follow at 37 to 40 and must stay behind them.
    for (const auto& pockets : pocket_groups)
        cells.push_back(number_cell(board, pockets));
    cells.push_back(sector(board, "nb_tier", {33, 16, 24, 5, 10, 23, 8, 30, 11, 36, 13, 27},
                           {"split_5_8", "split_10_11", "split_13_16", "split_23_24", "split_27_30", "split_33_36"}));
    // Five chips cover these eight pockets; 17 lies in two of the splits.
    cells.push_back(sector(board, "nb_orphelins", {1, 20, 14, 31, 9, 6, 34, 17},
                           {"pt1", "split_6_9", "split_14_17", "split_17_20", "split_31_34"}));
    cells.push_back(sector(board, "nb_voisins", {22, 18, 29, 7, 28, 25, 2, 21, 4, 19},
                           {"split_4_7", "split_18_21", "split_19_22", "split_25_28", "pt29", "pt2"}));
    // The split on 0 comes from the caller, as it depends on the board's zero end. It stands first
    // and so is staked first.
    cells.push_back(sector(board, "nb_zerospiel", {12, 35, 3, 26, 0, 32, 15},
                           {zero_game_split, "split_12_15", "pt26", "split_32_35"}));
    return cells;
}

const Racetrack& single_zero_racetrack()
{
    static const Racetrack racetrack = make_racetrack(single_zero_board(), "split_0_3");
    return racetrack;
}

} // namespace orvanto::roulette
