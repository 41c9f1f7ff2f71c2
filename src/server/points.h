// Points, and the sums and differences of them that balances and totals are made of.
#pragma once

#include <span>

namespace orvanto {

// Balances, stakes and wins: decimals of a few places, as the server writes them.
using Points = double;

// Each comes out as the decimal that its figures give: 1024.1 less 1000 is 24.1, not 24.09999999999991. The result
// has no more decimal places than the finer of the two figures, which is all that an exact sum can have.
Points add_points(Points a, Points b);
Points subtract_points(Points a, Points b);
// One figure after another, in the same way.
Points sum_of_points(std::span<const Points> points);

} // namespace orvanto
