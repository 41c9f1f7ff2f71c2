/*
 * Moves points between the player's balance and the spots of one board, and reckons what the
 * stakes could win. The balance is held by reference, so a placed chip is missing from it at once.
 * Two vectors, indexed by spot and equal in length, hold the present stakes and those that a rebet
 * brings back.
 */
#include "roulette_tables/stakes.h"

#include <algorithm>
#include <utility>

namespace orvanto::roulette {

// Straights, splits and corners share out 35 where the others share out 36. The server reckons the same way.
SpotTerms terms_of(SpotKind kind)
{
    switch (kind) {
    case SpotKind::straight:
        return {.max_value = 5000, .bet_val = 35};
    case SpotKind::split:
        return {.max_value = 6000, .bet_val = 17.5};
    case SpotKind::trio:
        return {.max_value = 5000, .bet_val = 12};
    case SpotKind::street:
        return {.max_value = 8000, .bet_val = 12};
    case SpotKind::corner:
        return {.max_value = 6000, .bet_val = 8.75};
    case SpotKind::line:
        return {.max_value = 50000, .bet_val = 6};
    case SpotKind::column:
        return {.max_value = 30000, .bet_val = 3};
    case SpotKind::dozen:
        return {.max_value = 50000, .bet_val = 3};
    case SpotKind::even_chance:
        break;
    }
    return {.max_value = 50000, .bet_val = 2};
}

Points min_value(SpotKind kind, Points table_minimum)
{
    return kind == SpotKind::straight ? smallest_chip : table_minimum;
}

Stakes::Stakes(Points& balance)
    : balance_(balance)
    , values_(board_.size())
    , rebet_values_(board_.size())
{
}

Points Stakes::total() const
{
    return sum_of_points(values_);
}

std::vector<Points> Stakes::returns() const
{
    // A result gathers from each spot that covers it: 10 on its straight and 20 on an even chance
    // give 10 × 35 + 20 × 2 = 390.
    std::vector<Points> returns(board_.result_count());
    for (int result = 0; result < board_.result_count(); ++result) {
        for (const SpotIndex spot : board_.winning_spots(result))
            returns[result] += values_[spot] * terms_of(board_[spot].kind).bet_val;
    }
    return returns;
}

Placement Stakes::place(SpotIndex spot, Points chip, Points minimum)
{
    // The checks come before both writes, so a refused chip changes nothing. With a minimum of 10,
    // a chip of 5 is refused on an empty spot but takes one holding 10 to 15.
    if (chip > balance_)
        return Placement::short_of_balance;
    const Points value = add_points(values_[spot], chip);
    if (value > terms_of(board_[spot].kind).max_value)
        return Placement::above_maximum;
    if (value < minimum)
        return Placement::below_minimum;

    values_[spot] = value;
    balance_ = subtract_points(balance_, chip);
    return Placement::placed;
}

void Stakes::take_back(SpotIndex spot)
{
    balance_ = add_points(balance_, std::exchange(values_[spot], 0));
}

void Stakes::double_up()
{
    // Earlier spots draw on the balance first. A straight holding 3000 would reach 6000, above its
    // 5000, and so keeps its 3000.
    for (SpotIndex spot = 0; spot < values_.size(); ++spot)
        place(spot, values_[spot], 0);
}

void Stakes::reset_to_zero()
{
    std::fill(values_.begin(), values_.end(), 0);
}

bool Stakes::offers_rebet() const
{
    return rebet_total() > 0 && balance_ >= rebet_total();
}

bool Stakes::covers_rebet() const
{
    // With a balance of 10, 40 on the board and 50 to rebet, this holds although the offer does
    // not, and the rebet leaves 0.
    return balance_ > 0 && add_points(balance_, total()) >= rebet_total();
}

void Stakes::rebet()
{
    balance_ = subtract_points(add_points(balance_, total()), rebet_total());
    values_ = rebet_values_;
}

Points Stakes::rebet_total() const
{
    return sum_of_points(rebet_values_);
}

} // namespace orvanto::roulette
