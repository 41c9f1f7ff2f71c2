/*
 * Moves points between the caller's balance and the stakes on the spots. Placing makes its checks
 * before it changes anything, and removing refunds one spot or the whole total. The previous
 * stakes are a separate copy, so they outlast a clear and can be paid for again.
 */
#include "fun_games/stake_ledger.h"

#include <cassert>

namespace orvanto::fun {

StakeLedger::StakeLedger(Points& balance, std::function<Points(SpotIndex)> limit_of, std::vector<Points> held,
                         Points held_total)
    : balance_(balance)
    , limit_of_(std::move(limit_of))
    , values_(std::move(held))
    , total_(held_total)
{
    // Without a total betting opens, and stakes that were never paid for could be cancelled for points.
    if (total_ == 0)
        clear();
    keep_as_previous();
}

Placement StakeLedger::place(SpotIndex spot, Points amount)
{
    if (amount > balance_)
        return Placement::short_of_balance;
    const Points value = add_points(values_[spot], amount);
    // The limit binds the spot's whole stake: with 40 there and a limit of 50, placing 20 is
    // refused.
    if (value > limit_of_(spot))
        return Placement::above_limit;

    values_[spot] = value;
    total_ = add_points(total_, amount);
    balance_ = subtract_points(balance_, amount);
    return Placement::placed;
}

void StakeLedger::remove(SpotIndex spot)
{
    balance_ = add_points(balance_, values_[spot]);
    total_ = subtract_points(total_, values_[spot]);
    values_[spot] = 0;
}

void StakeLedger::remove_all()
{
    // The refund comes first, since clear() zeroes the total.
    balance_ = add_points(balance_, total_);
    clear();
}

void StakeLedger::clear()
{
    values_.assign(values_.size(), 0);
    total_ = 0;
}

bool StakeLedger::can_restore_previous() const
{
    const Points previous_total = sum_of_points(previous_);
    // Restoring overwrites the spots without a refund, so nothing may be staked.
    return total_ == 0 && previous_total > 0 && previous_total <= balance_;
}

void StakeLedger::restore_previous()
{
    assert(can_restore_previous());
    values_ = previous_;
    total_ = sum_of_points(values_);
    balance_ = subtract_points(balance_, total_);
}

} // namespace orvanto::fun
