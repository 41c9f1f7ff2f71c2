#include "server/points.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace orvanto {

namespace {

// Room for the largest 64-bit real written out with the most decimal places that any of them has.
using Digits = std::array<char, 700>;

// Those of the shortest decimal that reads back as `figure`.
int decimal_places(Points figure)
{
    if (figure == std::trunc(figure))
        return 0;
    Digits digits;
    char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), figure, std::chars_format::fixed).ptr;
    char* const point = std::find(digits.data(), end, '.');
    return point == end ? 0 : static_cast<int>(end - point - 1);
}

// The nearest real to `number` written out with `places` decimals.
Points rounded(Points number, int places)
{
    Digits digits;
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed, places);
    Points read = number;
    if (written.ec == std::errc())
        std::from_chars(digits.data(), written.ptr, read);
    return read;
}

// Figures of `places` decimals are off their decimal by under half a unit of their last place, and so is the sum
// of two of them, so rounding it to that place gives back the exact sum.
Points exactly(Points sum, Points a, Points b)
{
    const int places = std::max(decimal_places(a), decimal_places(b));
    return places == 0 ? sum : rounded(sum, places);
}

} // namespace

Points add_points(Points a, Points b)
{
    return exactly(a + b, a, b);
}

Points subtract_points(Points a, Points b)
{
    return exactly(a - b, a, b);
}

Points sum_of_points(std::span<const Points> points)
{
    Points sum = 0;
    for (const Points figure : points)
        sum = add_points(sum, figure);
    return sum;
}

} // namespace orvanto
