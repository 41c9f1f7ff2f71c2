// Where the spots of a board lie: zeros on the left, columns on the right, dozens and even chances below.
#pragma once

#include "roulette_tables/board.h"

#include <QRectF>

namespace orvanto::roulette {

// Those with a box of their own. The others lie on the lines between the numbers.
bool has_box(SpotKind kind);

class BoardLayout {
public:
    BoardLayout(const Board& board, const QRectF& rect);

    // The spot's box, or its strip or square on the lines.
    QRectF area(const Spot& spot) const;
    QSizeF number_size() const { return number_; }

private:
    QRectF number_box(int number) const;
    QRectF outside_box(int row, int first_street, int streets) const;
    QRectF meeting(const std::vector<int>& numbers) const;

    QRectF rect_;
    QSizeF number_;
    bool has_double_zero_;
};

} // namespace orvanto::roulette
