// A fun game's stakes in wire order, and those of the last round spun.
#pragma once

#include "server/number_text.h"

#include <functional>
#include <vector>

namespace orvanto::fun {

using SpotIndex = std::size_t;

enum class Placement { placed, short_of_balance, above_limit };

// A stake leaves the balance when it is placed and returns when it is removed, so their sum changes only by clear().
class StakeLedger {
public:
    // `held` and `held_total` are what the server already holds for the round.
    StakeLedger(Points& balance, std::function<Points(SpotIndex)> limit_of, std::vector<Points> held,
                Points held_total);

    const std::vector<Points>& values() const { return values_; }
    Points operator[](SpotIndex spot) const { return values_[spot]; }
    Points total() const { return total_; }

    Placement place(SpotIndex spot, Points amount);
    void remove(SpotIndex spot);
    void remove_all();
    // Gives nothing back: the stakes have been played.
    void clear();

    void keep_as_previous() { previous_ = values_; }
    bool can_restore_previous() const;
    void restore_previous();

private:
    Points& balance_;
    std::function<Points(SpotIndex)> limit_of_;
    std::vector<Points> values_;
    Points total_;
    std::vector<Points> previous_;
};

} // namespace orvanto::fun
