/*
 * Builds a board's bet spots from its zero end and the fixed layout of 1 to 36, and works out once
 * which spots each result wins. A spot's place in the list is its SpotIndex and its place in the
 * wire order, so the order of the push_back calls must not change. The winning lists are filled
 * last, because they need the finished list.
 */
#include "roulette_tables/board.h"

#include <algorithm>
#include <cassert>

namespace orvanto::roulette {

namespace {

constexpr int highest_number = 36;

std::vector<int> run(int first, int count, int step = 1)
{
    std::vector<int> numbers(count);
    for (int i = 0; i < count; ++i)
        numbers[i] = first + i * step;
    return numbers;
}

// The name carries the numbers in the order given: 5 and 8 under split become split_5_8. The
// racetrack looks spots up by exactly these names, lower number first.
Spot named_by_numbers(QString name, SpotKind kind, const std::vector<int>& numbers)
{
    for (const int number : numbers)
        name += '_' + QString::number(number);
    return {name, kind, numbers};
}

Spot split(const std::vector<int>& numbers)
{
    return named_by_numbers("split", SpotKind::split, numbers);
}

bool is_in_third_column(int number)
{
    return number % 3 == 0;
}

void add_inside_spots(std::vector<Spot>& spots)
{
    // A number in the third column has no neighbour at n + 1: 3 and 4 lie in different rows, so
    // they share no split.
    for (int n = 1; n < highest_number; ++n) {
        if (!is_in_third_column(n))
            spots.push_back(split({n, n + 1}));
    }
    for (int column = 1; column <= 3; ++column) {
        for (int n = column; n + 3 <= highest_number; n += 3)
            spots.push_back(split({n, n + 3}));
    }
    for (int n = 1; n + 4 <= highest_number; ++n) {
        if (!is_in_third_column(n))
            spots.push_back(named_by_numbers("corner", SpotKind::corner, {n, n + 1, n + 3, n + 4}));
    }
    // For k = 5 the first number is 3 * 5 - 2 = 13, so street_5 covers 13 to 15 and line_5 covers
    // 13 to 18.
    for (int k = 1; k <= 12; ++k)
        spots.push_back({"street_" + QString::number(k), SpotKind::street, run(3 * k - 2, 3)});
    for (int k = 1; k <= 11; ++k)
        spots.push_back({"line_" + QString::number(k), SpotKind::line, run(3 * k - 2, 6)});
}

std::vector<int> numbers_in(PocketColour colour)
{
    std::vector<int> numbers = run(1, highest_number);
    std::erase_if(numbers, [colour](int number) { return colour_of(number) != colour; });
    return numbers;
}

void add_outside_spots(std::vector<Spot>& spots)
{
    for (int column = 1; column <= 3; ++column)
        spots.push_back({"column_" + QString::number(column), SpotKind::column, run(column, 12, 3)});
    for (int dozen = 1; dozen <= 3; ++dozen)
        spots.push_back({"twelve_" + QString::number(dozen), SpotKind::dozen, run(12 * dozen - 11, 12)});
    spots.push_back({"first_1to18", SpotKind::even_chance, run(1, 18)});
    spots.push_back({"first_19to36", SpotKind::even_chance, run(19, 18)});
    spots.push_back({"odd", SpotKind::even_chance, run(1, 18, 2)});
    spots.push_back({"even", SpotKind::even_chance, run(2, 18, 2)});
    spots.push_back({"red", SpotKind::even_chance, numbers_in(PocketColour::red)});
    spots.push_back({"black", SpotKind::even_chance, numbers_in(PocketColour::black)});
}

// Walks the board backwards, which puts the even chances in the order colour, parity, half.
std::vector<SpotIndex> spots_covering(const std::vector<Spot>& spots, int result)
{
    std::vector<SpotIndex> covering;
    // The index is unsigned, so it is compared before it is decremented; the body sees size - 1
    // down to 0.
    for (SpotIndex spot = spots.size(); spot-- > 0;) {
        if (spots[spot].covers(result))
            covering.push_back(spot);
    }
    // Stability keeps the backward order within a kind. For 17 the list opens with black, odd,
    // first_1to18 and twelve_2 and ends with pt17; Board::straight relies on the straight being
    // last.
    std::stable_sort(covering.begin(), covering.end(),
                     [&](SpotIndex a, SpotIndex b) { return spots[a].kind < spots[b].kind; });
    return covering;
}

} // namespace

PocketColour colour_of(int result)
{
    // Zeros are caught first, or they would come out black. The binary search below needs
    // red_numbers in ascending order.
    if (result == 0 || result == double_zero)
        return PocketColour::green;
    return std::binary_search(red_numbers.begin(), red_numbers.end(), result) ? PocketColour::red : PocketColour::black;
}

bool Spot::covers(int result) const
{
    return std::find(numbers.begin(), numbers.end(), result) != numbers.end();
}

Board::Board(const ZeroEnd& zero_end)
{
    // The trio names count the spots so far, so the trios must come first to start at trio_1.
    for (const std::vector<int>& numbers : zero_end.trios)
        spots_.push_back({"trio_" + QString::number(spots_.size() + 1), SpotKind::trio, numbers});
    for (int result = 0; result < zero_end.result_count; ++result)
        spots_.push_back({"pt" + QString::number(result), SpotKind::straight, {result}});
    for (const std::vector<int>& numbers : zero_end.splits)
        spots_.push_back(split(numbers));
    add_inside_spots(spots_);
    add_outside_spots(spots_);

    for (int result = 0; result < zero_end.result_count; ++result)
        winning_spots_.push_back(spots_covering(spots_, result));
}

SpotIndex Board::index_of(const QString& name) const
{
    const auto found = std::find_if(spots_.begin(), spots_.end(), [&](const Spot& spot) { return spot.name == name; });
    assert(found != spots_.end());
    return static_cast<SpotIndex>(found - spots_.begin());
}

const Board& single_zero_board()
{
    static const Board board({.result_count = 37, .trios = {{0, 1, 2}, {0, 2, 3}}, .splits = {{0, 1}, {0, 2}, {0, 3}}});
    return board;
}

QString stake_key(const Spot& spot)
{
    // Replacing works in place, hence the copy. The spot pt37 gets the key pt00_value.
    return QString(spot.name).replace(QString::number(double_zero), "00") + "_value";
}

} // namespace orvanto::roulette
