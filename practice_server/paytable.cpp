/*
 * Builds the paytables and works out what a bet wins. A paytable holds the terms of its spots in
 * wire order and, for each result, the indexes of the spots that win, so a payout only walks one
 * short list. Roulette tables are read off a board; the digit games' tables follow from the last
 * digits of the result.
 */
#include "practice_server/paytable.h"

#include "fun_games/fun_roulette/double_zero_board.h"

#include <map>

namespace orvanto::practice {

namespace {

using roulette::SpotKind;

Paytable::Terms table_terms(const roulette::Spot& spot)
{
    // Every factor is a multiple of 0.25, which keeps wins exact: 3 on a corner pays 26.25. A kind
    // without an entry makes at() throw.
    static const std::map<SpotKind, Paytable::Terms> terms{
        {SpotKind::straight, {.factor = 35, .maximum = 5000}},    {SpotKind::split, {.factor = 17.5, .maximum = 6000}},
        {SpotKind::trio, {.factor = 12, .maximum = 5000}},        {SpotKind::street, {.factor = 12, .maximum = 8000}},
        {SpotKind::corner, {.factor = 8.75, .maximum = 6000}},    {SpotKind::line, {.factor = 6, .maximum = 50000}},
        {SpotKind::column, {.factor = 3, .maximum = 30000}},      {SpotKind::dozen, {.factor = 3, .maximum = 50000}},
        {SpotKind::even_chance, {.factor = 2, .maximum = 50000}},
    };
    return terms.at(spot.kind);
}

// The more numbers a spot covers, the less it pays: 36 for one, 18 for two, 3 for twelve.
Paytable::Terms fun_terms(const roulette::Spot& spot)
{
    constexpr double straight_factor = 36;
    return {.factor = straight_factor / static_cast<double>(spot.numbers.size()), .maximum = 5000};
}

Paytable roulette_paytable(const roulette::Board& board, Paytable::Terms (*terms_of)(const roulette::Spot&))
{
    Paytable paytable;
    for (const roulette::Spot& spot : board.spots())
        paytable.spots.push_back(terms_of(spot));
    for (int result = 0; result < board.result_count(); ++result)
        paytable.winning_spots.push_back(board.winning_spots(result));
    return paytable;
}

// A board with a spot for each ending of the result: 10 spots for the last digit, 100 for the last two.
struct DigitBoard {
    std::size_t spot_count;
    Paytable::Terms terms;
};

// The last board has a spot for every result.
Paytable digit_paytable(const std::vector<DigitBoard>& boards)
{
    Paytable paytable;
    // One entry for each result, counted from the last board, so the boards must be listed with
    // the largest last.
    paytable.winning_spots.resize(boards.back().spot_count);
    for (const DigitBoard& board : boards) {
        // With boards of 10, 100 and 1000 spots, the result 347 wins spot 7, spot 10 + 47 = 57 and
        // spot 110 + 347 = 457.
        for (std::size_t result = 0; result < paytable.winning_spots.size(); ++result)
            paytable.winning_spots[result].push_back(paytable.spots.size() + result % board.spot_count);
        // Has to follow the loop above, which takes the number of spots so far as the index of
        // this board's first.
        paytable.spots.insert(paytable.spots.end(), board.spot_count, board.terms);
    }
    return paytable;
}

} // namespace

// Needs a stake for every spot and a result from 0 to result_count() - 1. The sum includes the
// winning stakes: in the triple game, 2 on a single and 1 on a double that both win give 2 * 9 + 1
// * 90 = 108.
Points Paytable::win(const Stakes& stakes, int result) const
{
    Points sum = 0;
    for (const std::size_t spot : winning_spots[result])
        sum += stakes[spot] * spots[spot].factor;
    return sum;
}

Paytable table_paytable()
{
    return roulette_paytable(roulette::single_zero_board(), table_terms);
}

Paytable fun_roulette_paytable()
{
    return roulette_paytable(roulette::double_zero_board(), fun_terms);
}

Paytable european_paytable()
{
    return roulette_paytable(roulette::single_zero_board(), fun_terms);
}

Paytable fun_target_paytable()
{
    return digit_paytable({{.spot_count = 10, .terms = {.factor = 10, .maximum = 5000}}});
}

Paytable triple_chance_paytable()
{
    return digit_paytable({
        {.spot_count = 10, .terms = {.factor = 9, .maximum = 5000}},
        {.spot_count = 100, .terms = {.factor = 90, .maximum = 1000}},
        {.spot_count = 1000, .terms = {.factor = 900, .maximum = 100}},
    });
}

} // namespace orvanto::practice
