/*
 * Places the numbers of all three boards in one flat list of spots, and from that placing works
 * out limits, labels, wins and the spots that a group stakes on.
 */
#include "fun_games/triple_chance/boards.h"

namespace orvanto::fun::triple {

namespace {

struct CellRun {
    int first;
    int count;
    int step;
};

CellRun cells_of(const Group& group)
{
    switch (group.kind) {
    case Group::Kind::row:
        return {group.index * cells_per_row, cells_per_row, 1};
    case Group::Kind::column:
        return {group.index, cells_per_hundred / cells_per_row, cells_per_row};
    case Group::Kind::hundred:
        return {0, cells_per_hundred, 1};
    case Group::Kind::spot:
        break;
    }
    return {group.index, 1, 1};
}

} // namespace

SpotIndex spot_index(Board board, int number)
{
    return board_rules[board].first_spot + static_cast<SpotIndex>(number);
}

// The boards are tried in rising order of first spot, and the last one reached gives the limit:
// spot 42 is past 0 and 10 but not 110, so its limit is 1000.
Points bet_limit(SpotIndex spot)
{
    Points limit = 0;
    for (const Board board : all_boards) {
        if (spot >= board_rules[board].first_spot)
            limit = board_rules[board].bet_limit;
    }
    return limit;
}

QString label_of(Board board, int number)
{
    return QString::number(number).rightJustified(board_rules[board].digits, '0');
}

int winning_number(Board board, int result)
{
    return result % board_rules[board].number_count;
}

// Result 725 with 10 staked on 5 and 2 on 25 wins 9 * 10 + 90 * 2 = 270.
Points win_of(const std::vector<Points>& stakes, int result)
{
    Points win = 0;
    for (const Board board : all_boards)
        win += board_rules[board].pays * stakes[spot_index(board, winning_number(board, result))];
    return win;
}

// Row 3 of the triples, shown from number 200 on, covers the numbers 230 to 239 and so the spots
// 340 to 349.
std::vector<SpotIndex> Group::spots(int first_number) const
{
    const CellRun cells = cells_of(*this);
    std::vector<SpotIndex> spots(cells.count);
    for (int i = 0; i < cells.count; ++i)
        spots[i] = spot_index(board, first_number + cells.first + i * cells.step);
    return spots;
}

} // namespace orvanto::fun::triple
