/*
 * Holds the fixed measures of the three boards and works out from them the boxes of cells, buttons
 * and the selector. Boxes are in a board's own units, around the point where the board stands; its
 * position and scale carry them to the stage. The board view takes both its painting and its hit
 * areas from here, so a changed measure moves the two together.
 */
#include "fun_games/triple_chance/board_layout.h"

#include "platform/stage/picture.h"

namespace orvanto::fun::triple {

namespace {

constexpr double gap = 0.9;
constexpr QSizeF arrow_size{27, 25};
constexpr double zoom_out_diameter = 46; // on the stage

// Zoomed, a square board just fits between the other two places, and hides all of the single board but its strip.
constexpr QRectF square_plate{-186, -205, 372, 410};
constexpr QRectF square_strip{-177, -199, 354, 33};
// The plate's height of 410 becomes about 590, so centred on y 300 it ends near 595, just where
// the single board's strip begins (575 + 20).
constexpr QSizeF square_zoom{1.56, 1.44};

constexpr QRectF selector_row{-178, -164, 356, 28};

} // namespace

const BoardLayout& layout_of(Board board)
{
    static const PerBoard<BoardLayout> layouts{
        .singles = {.name = "single_base",
                    .spot_prefix = "single_",
                    .title = "Single",
                    .plays_on = "LAST DIGIT",
                    .colour = {0xB4, 0x1E, 0x36},
                    .home = {685, 575},
                    .zoomed_position = {685, 560},
                    .zoomed_scale = {2.05, 2.08},
                    .plate = {-274, -50, 548, 100},
                    .strip = {-265, 20, 530, 25},
                    .grid = {-267, -43, 534, 61},
                    .rows = 1},
        .doubles = {.name = "double_window",
                    .spot_prefix = "point_",
                    .title = "Double",
                    .plays_on = "LAST TWO DIGITS",
                    .colour = {0x1C, 0x56, 0xB8},
                    .home = {205, 368},
                    .zoomed_position = {690, 300},
                    .zoomed_scale = square_zoom,
                    .clock_aside = QPointF(220, 290),
                    .plate = square_plate,
                    .strip = square_strip,
                    .grid = {-151, -138, 329, 335},
                    .rows = 10},
        .triples = {.name = "tripple_base",
                    .spot_prefix = "point_",
                    .title = "Triple",
                    .plays_on = "ALL THREE DIGITS",
                    .colour = {0x92, 0x22, 0x96},
                    .home = {1170, 368},
                    .zoomed_position = {700, 300},
                    .zoomed_scale = square_zoom,
                    .clock_aside = QPointF(1150, 290),
                    .plate = square_plate,
                    .strip = square_strip,
                    .grid = {-151, -106, 329, 303},
                    .rows = 10},
    };
    return layouts[board];
}

// The index runs along the rows and is not checked. With ten cells to a row, cell 23 of the double
// board is in row 2, column 3: 98.7 right of and 67 below the grid's corner, before the gap is
// taken off.
QRectF BoardLayout::cell(int index) const
{
    const QSizeF pitch(grid.width() / cells_per_row, grid.height() / rows);
    const int row = index / cells_per_row;
    const QPointF offset(index % cells_per_row * pitch.width(), row * pitch.height());
    return grown({grid.topLeft() + offset, pitch}, -gap);
}

QRectF BoardLayout::box_of(const Group& group) const
{
    const QRectF corner = grown({grid.topLeft() - QPointF(arrow_size.width(), arrow_size.height()), arrow_size}, -gap);
    // Row and column buttons take one side from the corner box and the other from a cell, so they
    // stay in line with the grid when it changes.
    switch (group.kind) {
    case Group::Kind::row:
        return {corner.left(), cell(group.index * cells_per_row).top(), corner.width(), cell(0).height()};
    case Group::Kind::column:
        return {cell(group.index).left(), corner.top(), cell(0).width(), corner.height()};
    case Group::Kind::hundred:
        return corner;
    case Group::Kind::spot:
        break;
    }
    return cell(group.index);
}

QRectF BoardLayout::zoom_out_box() const
{
    // Divided by the zoomed scale, so that the zoomed box is 46 both ways: on a square board it is
    // about 29.5 wide and 31.9 high here.
    const QRectF box = centred(zoom_out_diameter / zoomed_scale.width(), zoom_out_diameter / zoomed_scale.height());
    return box.translated(strip.right() - box.width() / 2, strip.center().y());
}

QRectF selector_box(int hundred)
{
    // Multiplying first keeps this in doubles; dividing the two whole counts by each other would
    // give 0.
    const double pitch = selector_row.width() * cells_per_hundred / result_count;
    return grown({selector_row.left() + hundred * pitch, selector_row.top(), pitch, selector_row.height()}, -gap);
}

QRectF guide_line_box()
{
    return {selector_row.left() + gap, selector_row.bottom() - gap, selector_row.width() - 2 * gap, 3.4};
}

} // namespace orvanto::fun::triple
