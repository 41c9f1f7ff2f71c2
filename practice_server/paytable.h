// What each spot of a game may hold and what it pays. The figures are the server's own: no client is asked for them.
#pragma once

#include "practice_server/accounts.h"

#include <cstddef>
#include <vector>

namespace orvanto::practice {

// One stake for each spot, in wire order.
using Stakes = std::vector<int>;

struct Paytable {
    struct Terms {
        double factor; // includes the stake
        int maximum;
    };

    std::vector<Terms> spots;
    std::vector<std::vector<std::size_t>> winning_spots; // by result

    int result_count() const { return static_cast<int>(winning_spots.size()); }
    Points win(const Stakes& stakes, int result) const;
};

// The green and blue tables and the roulette spin.
Paytable table_paytable();
Paytable fun_roulette_paytable();
Paytable european_paytable();
Paytable fun_target_paytable();
// The 10 singles, then the 100 doubles, then the 1000 triples.
Paytable triple_chance_paytable();

} // namespace orvanto::practice
