/*
 * Checks that sums and differences of points come out as the decimals one would reckon by hand,
 * although Points are binary reals. Results are compared as number_text, which would show a stray
 * last digit.
 */
#include "server/number_text.h"
#include "tests/support/testing.h"

#include <vector>

namespace orvanto {
namespace {

TEST(Points, ASumOrDifferenceIsTheDecimalThatItsFiguresGive)
{
    struct Case {
        Points a;
        char sign;
        Points b;
        QString expected;
    };
    for (const Case& c : std::vector<Case>{
             {1024.1, '-', 1000, "24.1"},
             {24.1, '+', 1000, "1024.1"},
             {0.1, '+', 0.2, "0.3"},
             {1.1, '+', 2.2, "3.3"},
             {0.3, '-', 0.1, "0.2"},
             {12.345, '+', 0.005, "12.35"},
             {5, '-', 5.5, "-0.5"},
             {0.7, '-', 0.7, "0"},
             {100000, '-', 0.0000001, "99999.9999999"},
             {0.0000001, '+', 0.0000002, "0.0000003"},
             {123456789.12, '+', 0.01, "123456789.13"},
             {99999999.99, '-', 3000, "99996999.99"},
             {3, '+', 4, "7"},
         }) {
        // A plain sum of 0.1 and 0.2 would be written 0.30000000000000004, not 0.3.
        const Points result = c.sign == '+' ? add_points(c.a, c.b) : subtract_points(c.a, c.b);
        EXPECT_EQ(number_text(result), c.expected) << c.a << ' ' << c.sign << ' ' << c.b;
    }
}

TEST(Points, FiguresKeepTheirOwnDecimalsThroughAChainOfSums)
{
    // Ten plain additions of 0.1 end at 0.9999999999999999; every step must be put right, not just
    // the last.
    Points balance = 0;
    for (int step = 0; step < 10; ++step)
        balance = add_points(balance, 0.1);
    EXPECT_EQ(number_text(balance), "1");

    EXPECT_EQ(number_text(sum_of_points(std::vector<Points>{0.1, 0.2, 0.3})), "0.6");
    EXPECT_EQ(number_text(sum_of_points(std::vector<Points>{})), "0");
}

TEST(Points, AFigureWithNothingAddedIsWrittenAsItCame)
{
    // The last figure needs all its 17 digits, so adding zero must not round it to 0.3.
    for (const Points figure : {0.1, 12.345, 100000.0, 0.0000001, 1e21, 0.30000000000000004})
        EXPECT_EQ(number_text(add_points(figure, 0)), number_text(figure));
}

} // namespace
} // namespace orvanto
