// A roulette board as plain data: its bet spots in wire order, and the results that each covers.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

namespace orvanto::roulette {

using SpotIndex = std::size_t;

// The result that a board with two zeros shows as 00.
constexpr int double_zero = 37;

constexpr std::array<int, 37> single_zero_wheel_order{0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6, 27, 13,
                                                      36, 11, 30, 8,  23, 10, 5,  24, 16, 33, 1, 20, 14,
                                                      31, 9,  22, 18, 29, 7,  28, 12, 35, 3,  26};

constexpr std::array<int, 18> red_numbers{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

enum class PocketColour { green, red, black };

PocketColour colour_of(int result);

// In the order in which winning chips are lifted off the board: later kinds end up on top.
enum class SpotKind { even_chance, dozen, corner, column, line, trio, street, split, straight };

struct Spot {
    QString name;
    SpotKind kind;
    std::vector<int> numbers;

    bool covers(int result) const;
};

class Board {
public:
    // Boards differ only at their zero end.
    struct ZeroEnd {
        int result_count;
        std::vector<std::vector<int>> trios;
        std::vector<std::vector<int>> splits;
    };

    explicit Board(const ZeroEnd& zero_end);

    std::size_t size() const { return spots_.size(); }
    const std::vector<Spot>& spots() const { return spots_; }
    const Spot& operator[](SpotIndex spot) const { return spots_[spot]; }

    int result_count() const { return static_cast<int>(winning_spots_.size()); }
    const std::vector<SpotIndex>& winning_spots(int result) const { return winning_spots_[result]; }
    SpotIndex straight(int result) const { return winning_spots(result).back(); }
    // The board must have a spot of that name.
    SpotIndex index_of(const QString& name) const;

private:
    std::vector<Spot> spots_;
    std::vector<std::vector<SpotIndex>> winning_spots_;
};

const Board& single_zero_board();

// The key under which a start reply carries the stake on `spot`.
QString stake_key(const Spot& spot);

} // namespace orvanto::roulette
