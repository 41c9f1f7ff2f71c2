#include "fun_games/stake_ledger.h"

#include <cassert>
#include <numeric>

namespace orvanto::fun {

namespace {

Points sum_of(const std::vector<Points>& stakes)
{
    return std::accumulate(stakes.begin(), stakes.end(), Points{});
}

} // namespace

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
    if (values_[spot] + amount > limit_of_(spot))
        return Placement::above_limit;

    values_[spot] += amount;
    total_ += amount;
    balance_ -= amount;
    return Placement::placed;
}

void StakeLedger::remove(SpotIndex spot)
{
    balance_ += values_[spot];
    total_ -= values_[spot];
    values_[spot] = 0;
}

void StakeLedger::remove_all()
{
    balance_ += total_;
    clear();
}

void StakeLedger::clear()
{
    values_.assign(values_.size(), 0);
    total_ = 0;
}

bool StakeLedger::can_restore_previous() const
{
    const Points previous_total = sum_of(previous_);
    return total_ == 0 && previous_total > 0 && previous_total <= balance_;
}

void StakeLedger::restore_previous()
{
    assert(can_restore_previous());
    values_ = previous_;
    total_ = sum_of(values_);
    balance_ -= total_;
}

} // namespace orvanto::fun
