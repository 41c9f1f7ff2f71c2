// Where the three boards stand, plain and zoomed, and where their parts lie.
#pragma once

#include "fun_games/triple_chance/boards.h"

#include <QColor>
#include <QRectF>

#include <optional>

namespace orvanto::fun::triple {

constexpr QPointF clock_home{690, 140};

struct BoardLayout {
    QString name;
    QString spot_prefix;
    QString title;
    QString plays_on;
    // Also that of the wheel with the board's first digit.
    QColor colour;

    // On the stage.
    QPointF home;
    QPointF zoomed_position;
    QSizeF zoomed_scale;
    // Where the clock goes to make room for the zoomed board, if it must.
    std::optional<QPointF> clock_aside;

    // In the board's own units.
    QRectF plate;
    QRectF strip; // the title, the cancels and the zoom-out
    QRectF grid;
    int rows;

    int cell_count() const { return rows * cells_per_row; }
    QRectF cell(int index) const;
    // Row buttons stand to the left of the grid, column buttons above it, and the hundred button where those meet.
    QRectF box_of(const Group& group) const;
    QRectF zoom_out_box() const;
};

const BoardLayout& layout_of(Board board);

// The triple board's hundreds selector stands on its guide line.
QRectF selector_box(int hundred);
QRectF guide_line_box();

} // namespace orvanto::fun::triple
