/*
 * Turns a spot into a rectangle on a grid of fourteen columns, with three rows of numbers above
 * two rows of outside boxes. Spots with a box of their own get that box. The others are found from
 * the edges or corners of number boxes, then widened from a line or point into an area.
 */
#include "roulette_tables/art/board_layout.h"

#include "platform/stage/picture.h"

#include <QStringList>

#include <algorithm>

namespace orvanto::roulette {

namespace {

// Twelve streets between the zeros and the columns.
constexpr int boxes_across = 14;
// Three rows take 0.66 of the height, which leaves 0.17 for each of the two outside rows.
constexpr double number_row_share = 0.22;
constexpr double strip_width = 22;

int even_chance_place(const Spot& spot)
{
    static const QStringList left_to_right{"first_1to18", "even", "red", "black", "odd", "first_19to36"};
    return static_cast<int>(left_to_right.indexOf(spot.name));
}

// Widens a line to a strip and a point to a square. A line so short that the squares at its ends leave little of it
// reaches further to its sides instead.
QRectF widened(const QRectF& line)
{
    const double length = std::max(line.width(), line.height());
    // A line of 60 becomes 60 by 22, one of 30 becomes 30 by 44, and a point 22 by 22. Extents up
    // to 1 count as none, which absorbs rounding.
    const double width = length > 1 && length < 2 * strip_width ? 2 * strip_width : strip_width;
    const auto side = [width](double extent) { return extent > 1 ? extent : width; };
    return centred(side(line.width()), side(line.height())).translated(line.center());
}

} // namespace

bool has_box(SpotKind kind)
{
    return kind == SpotKind::straight || kind == SpotKind::column || kind == SpotKind::dozen ||
           kind == SpotKind::even_chance;
}

BoardLayout::BoardLayout(const Board& board, const QRectF& rect)
    : rect_(rect)
    , number_(rect.width() / boxes_across, number_row_share * rect.height())
    , has_double_zero_(board.result_count() > double_zero)
{
}

QRectF BoardLayout::area(const Spot& spot) const
{
    // The order of the numbers matters: most cases place the spot by its first number, a column by
    // its last.
    const int first = spot.numbers.front();
    switch (spot.kind) {
    case SpotKind::straight:
        return number_box(first);
    case SpotKind::column:
        return number_box(spot.numbers.back()).translated(number_.width(), 0);
    case SpotKind::dozen:
        // The dozen that starts at 13 begins at street 4, since 13 / 3 is 4.
        return outside_box(0, first / 3, 4);
    case SpotKind::even_chance:
        return outside_box(1, 2 * even_chance_place(spot), 2);
    case SpotKind::street:
        return widened({number_box(first).bottomLeft(), number_box(first).bottomRight()});
    case SpotKind::line:
        return widened({number_box(first).bottomRight(), QSizeF(0, 0)});
    default:
        return widened(meeting(spot.numbers));
    }
}

QRectF BoardLayout::number_box(int number) const
{
    if (colour_of(number) == PocketColour::green) {
        // Two zeros share the height of three rows, with 0 in the lower half.
        const double height = (has_double_zero_ ? 1.5 : 3) * number_.height();
        const double drop = has_double_zero_ && number == 0 ? height : 0;
        return {rect_.left(), rect_.top() + drop, number_.width(), height};
    }
    // Numbers run upwards within a street: 17 is in street 5, row 1, the middle one.
    const int street = (number - 1) / 3;
    const int row = 2 - (number - 1) % 3;
    return {rect_.topLeft() + QPointF((street + 1) * number_.width(), row * number_.height()), number_};
}

QRectF BoardLayout::outside_box(int row, int first_street, int streets) const
{
    const double height = (rect_.height() - 3 * number_.height()) / 2;
    return {rect_.left() + (first_street + 1) * number_.width(), rect_.bottom() - (2 - row) * height,
            streets * number_.width(), height};
}

// The line or the point at which the boxes of `numbers` touch.
QRectF BoardLayout::meeting(const std::vector<int>& numbers) const
{
    // Narrowed box by box to what they share: an edge for 1 and 2, a point for 1, 2, 4 and 5.
    // QRectF::intersected would give a null rectangle for boxes that only touch, and lose the
    // place.
    QRectF shared = rect_;
    for (const int number : numbers) {
        const QRectF box = number_box(number);
        shared.setCoords(std::max(shared.left(), box.left()), std::max(shared.top(), box.top()),
                         std::min(shared.right(), box.right()), std::min(shared.bottom(), box.bottom()));
    }
    return shared;
}

} // namespace orvanto::roulette
