/*
 * Draws a roulette board twice over: as a fixed print, and as clips that light up above it. Each
 * half builds its own BoardLayout, so a clip covers its printed spot only when paint_board and the
 * BoardView constructor get the same board and rectangle. Spots with a box are printed with
 * ground, legend and outline, and light as a whole tile; the others have no print and light as a
 * small glow.
 */
#include "roulette_tables/art/board_view.h"

#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/art/board_layout.h"
#include "roulette_tables/art/pocket.h"

#include <QStringList>

namespace orvanto::roulette {

using namespace art;

namespace {

constexpr double tile_inset = 4.5;
constexpr double tile_radius = 7;
constexpr double glow_radius = 17;

QString legend(const Spot& spot)
{
    static const QStringList dozens{"1st 12", "2nd 12", "3rd 12"};
    if (spot.kind == SpotKind::straight)
        return pocket_text(spot.numbers.front());
    if (spot.kind == SpotKind::column)
        return "2 to 1";
    // Integer division turns the first number of a dozen into its index: 1, 13 and 25 give 0, 1
    // and 2. The lowest number must therefore stand first in the spot's list.
    if (spot.kind == SpotKind::dozen)
        return dozens[spot.numbers.front() / 12];
    if (spot.name.startsWith("first_"))
        return QString("%1 to %2").arg(spot.numbers.front()).arg(spot.numbers.back());
    return spot.name.toUpper();
}

void paint_enamel(QPainter& painter, const QPainterPath& shape, const QColor& colour)
{
    const QRectF bounds = shape.boundingRect();
    painter.fillPath(shape.translated(0, 1.5), shade(0.4));
    painter.fillPath(shape, fall(bounds, mixed(colour, Qt::white, 0.1), colour.darker(128)));
    painter.strokePath(shape, QPen(fall(bounds, shine(0.34), shine(0.05)), 1));
}

void paint_lozenge(QPainter& painter, const QRectF& box, const QColor& colour)
{
    // The lozenge is sized from the box's height alone: a box 50 high gives half measures of 18.5
    // and 44.4, so the box must be about 1.8 times as wide as it is high to hold it.
    const double half_height = 0.37 * box.height();
    const double half_width = 2.4 * half_height;
    QPainterPath lozenge;
    lozenge.addPolygon(QPolygonF({{-half_width, 0}, {0, -half_height}, {half_width, 0}, {0, half_height}}));
    lozenge.closeSubpath();
    lozenge.translate(box.center());
    paint_enamel(painter, lozenge, colour);
    painter.strokePath(lozenge, QPen(faded(gold, 0.85), 1.2));
}

void paint_legend(QPainter& painter, const Spot& spot, const QRectF& box, double row_height, const QColor& colour)
{
    if (spot.name == "red" || spot.name == "black") {
        paint_lozenge(painter, box, pocket_colour(spot.numbers.front()));
        return;
    }
    // Type follows the height of one row and not the box's own, so a box that spans several rows
    // keeps the same type as the rest. A row 40 high gives 17 for a number and 12 for other
    // legends.
    const double share = spot.kind == SpotKind::straight ? 0.43 : 0.31;
    draw_text(painter, grown(box, -6), legend(spot), label(qRound(share * row_height)).in(colour));
}

Picture lit_box(const Spot& spot, QSizeF size, double row_height)
{
    // Captured by value, so that the picture keeps its own spot and does not lean on the caller's
    // reference.
    return {centred(size), [=](QPainter& painter) {
                const QRectF tile = grown(centred(size), -tile_inset);
                paint_halo(painter, tile, tile_radius, tile_inset, pale_gold);
                painter.fillPath(rounded(tile, tile_radius), fall(tile, pale_gold, gold));
                const bool is_number = spot.kind == SpotKind::straight;
                paint_legend(painter, spot, centred(size), row_height,
                             is_number ? pocket_colour(spot.numbers.front()).darker(135) : ink);
            }};
}

Picture lit_line()
{
    return Picture::disc(glow_radius, [](QPainter& painter) {
        paint_glow(painter, {}, glow_radius, pale_gold);
        painter.fillPath(circle(6), Qt::white);
        painter.strokePath(circle(6), QPen(dark_gold, 1.5));
    });
}

// Strips lie above the boxes, and squares above the strips.
int layer_of(SpotKind kind)
{
    if (has_box(kind))
        return 0;
    return kind == SpotKind::split || kind == SpotKind::street ? 1 : 2;
}

} // namespace

void paint_board(QPainter& painter, const Board& board, const QRectF& rect)
{
    const BoardLayout layout(board, rect);
    const QPen line(mixed(gold, cream, 0.3), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    for (const Spot& spot : board.spots()) {
        if (!has_box(spot.kind))
            continue;
        const QRectF box = layout.area(spot);
        painter.fillRect(box, shade(0.2));
        if (spot.kind == SpotKind::straight)
            paint_enamel(painter, rounded(grown(box, -tile_inset), tile_radius), pocket_colour(spot.numbers.front()));
        paint_legend(painter, spot, box, layout.number_size().height(), cream);
    }
    // The lines wait for a second pass, because a neighbour's ground painted later would cover
    // half of a line on the edge they share.
    for (const Spot& spot : board.spots()) {
        if (has_box(spot.kind))
            painter.strokePath(rounded(layout.area(spot), 0), line);
    }
}

BoardView::BoardView(Clip& parent, const Board& board, const QRectF& rect)
    : spots_(board.size())
{
    const BoardLayout layout(board, rect);
    const Picture glow = lit_line();
    // Clips are added layer by layer and so out of index order; that is why `spots_` gets its full
    // size beforehand and each clip is stored at its spot's index.
    for (const int layer : {0, 1, 2}) {
        for (SpotIndex index = 0; index < board.size(); ++index) {
            const Spot& spot = board[index];
            if (layer_of(spot.kind) != layer)
                continue;
            const QRectF area = layout.area(spot);
            Clip& clip = parent.add(spot.name, area.center());
            clip.set_frames(
                {{}, has_box(spot.kind) ? lit_box(spot, area.size(), layout.number_size().height()) : glow});
            clip.set_hit_area(centred(area.size()));
            clip.set_hand_cursor(true);
            spots_[index] = &clip;
        }
    }
}

} // namespace orvanto::roulette
