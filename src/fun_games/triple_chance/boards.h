// The triple chance's three boards: their numbers, limits and wins, and the groups in which they are staked.
#pragma once

#include "fun_games/stake_ledger.h"

#include <array>

namespace orvanto::fun::triple {

// In wire order. A board plays on the result's last one, two or three digits.
enum class Board { singles, doubles, triples };

constexpr std::array<Board, 3> all_boards{Board::singles, Board::doubles, Board::triples};

// One of something for each board.
template <class Value>
struct PerBoard {
    Value singles;
    Value doubles;
    Value triples;

    constexpr const Value& operator[](Board board) const
    {
        return board == Board::singles ? singles : board == Board::doubles ? doubles : triples;
    }
};

struct BoardRules {
    int digits;
    int number_count;
    SpotIndex first_spot;
    Points bet_limit;
    int pays; // times the stake
};

constexpr PerBoard<BoardRules> board_rules{
    .singles = {.digits = 1, .number_count = 10, .first_spot = 0, .bet_limit = 5000, .pays = 9},
    .doubles = {.digits = 2, .number_count = 100, .first_spot = 10, .bet_limit = 1000, .pays = 90},
    .triples = {.digits = 3, .number_count = 1000, .first_spot = 110, .bet_limit = 100, .pays = 900},
};

constexpr int result_count = board_rules.triples.number_count;

// A board shows its numbers in rows of ten cells, and no more than a hundred of them at a time.
constexpr int cells_per_row = 10;
constexpr int cells_per_hundred = 100;

SpotIndex spot_index(Board board, int number);
Points bet_limit(SpotIndex spot);
// 7, 07 or 007.
QString label_of(Board board, int number);

int winning_number(Board board, int result);
Points win_of(const std::vector<Points>& stakes, int result);

// What one press stakes on.
struct Group {
    enum class Kind { spot, row, column, hundred };

    Board board;
    Kind kind;
    int index = 0; // of the cell, the row or the column

    // In the order in which they are staked, while the board shows the numbers from `first_number` on.
    std::vector<SpotIndex> spots(int first_number) const;

    bool operator==(const Group&) const = default;
};

} // namespace orvanto::fun::triple
