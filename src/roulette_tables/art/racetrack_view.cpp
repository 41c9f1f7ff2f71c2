/*
 * Works out the outlines of a racetrack's cells and uses them for both the print and the lit
 * clips, which match only if both get the same rectangle. cell_shapes gives the numbers first,
 * each at its own index, and then the infield sectors; paint_racetrack relies on that order, and
 * the Racetrack that names the clips must follow it too. Once built, the view just switches clips
 * between frames 1 and 2.
 */
#include "roulette_tables/art/racetrack_view.h"

#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/art/pocket.h"

namespace orvanto::roulette {

using namespace art;

namespace {

// With the straight used twice, the counts must add up to the wheel's numbers: 14 + 5 + 14 + 4 =
// 37. Otherwise some shapes would stay empty or be written twice.
constexpr int cells_in_straight = 14;
constexpr int cells_in_right_bend = 5;
constexpr int cells_in_left_bend = 4;
constexpr double lane_share = 0.25;

struct CellShape {
    QPainterPath outline;
    QRectF legend_box;
    QString legend;
    TextStyle style;
};

// The measures of a track: two straights between two bends.
struct Track {
    // A rectangle of 800 by 200 gives outer 100, lane 50, inner 50 and bend centres 600 apart, so
    // a step of about 42.9. Members are initialised in the order of their declaration and the
    // later ones use the earlier, so the fields below must keep their order.
    explicit Track(const QRectF& rect)
        : outer(rect.height() / 2)
        , lane(lane_share * rect.height())
        , inner(outer - lane)
        , left(rect.left() + outer, rect.center().y())
        , right(rect.right() - outer, rect.center().y())
        , step((right.x() - left.x()) / cells_in_straight)
    {
    }

    // `cells` along the straights from the left bend, and `down` from the middle.
    QPointF at(double cells, double down) const { return left + QPointF(cells * step, down); }

    double outer;
    double lane;
    double inner;
    QPointF left;
    QPointF right;
    double step;
};

// Indexed by number. The pockets run clockwise, with 0 in the middle of the right bend.
std::vector<CellShape> number_shapes(const Track& track)
{
    constexpr std::size_t count = single_zero_wheel_order.size();
    std::vector<CellShape> shapes(count);
    // Starts two places before the end, at 35, so that the five cells of the right bend take
    // places 35, 36, 0, 1 and 2, and the first pocket lands in the middle one.
    std::size_t place = count - cells_in_right_bend / 2;
    const auto add = [&](const QPainterPath& outline, QPointF centre) {
        const int number = single_zero_wheel_order[place++ % count];
        shapes[number] = {outline, centred(0.9 * track.lane, track.lane).translated(centre), pocket_text(number),
                          label(qRound(0.43 * track.lane))};
    };
    const auto add_bend = [&](QPointF centre, double from_degrees, int cells) {
        const double span = 180.0 / cells;
        for (int i = 0; i < cells; ++i) {
            add(ring_sector(track.inner, track.outer, from_degrees + i * span, span).translated(centre),
                centre + polar(track.inner + track.lane / 2, from_degrees + (i + 0.5) * span));
        }
    };
    const auto add_box = [&](int cell, double top) {
        const QRectF box(track.at(cell, top), QSizeF(track.step, track.lane));
        add(rounded(box, 0), box.center());
    };

    add_bend(track.right, -90, cells_in_right_bend);
    for (int cell = cells_in_straight - 1; cell >= 0; --cell)
        add_box(cell, track.inner);
    add_bend(track.left, 90, cells_in_left_bend);
    for (int cell = 0; cell < cells_in_straight; ++cell)
        add_box(cell, -track.outer);
    return shapes;
}

// The infield is cut from where a sector's numbers end on the upper straight to where they end on the lower.
void add_sector_shapes(std::vector<CellShape>& shapes, const Track& track)
{
    struct Cut {
        double top;
        double bottom;
    };
    // Cuts are counted in cells along the straights. `bend` is the depth of the infield's rounded
    // end in the same unit, so the first and last cuts mark its far ends, which the legend boxes
    // need.
    const double bend = track.inner / track.step;
    const std::array<Cut, 5> cuts{
        {{-bend, -bend}, {2, 6}, {7, 9}, {12, 14}, {cells_in_straight + bend, cells_in_straight + bend}}};
    const std::array legends{"TIER", "ORPHELINS", "VOISINS", "ZERO"};
    const QRectF bends = centred(2 * track.inner, 2 * track.inner);

    for (std::size_t sector = 0; sector < legends.size(); ++sector) {
        const Cut from = cuts[sector];
        const Cut to = cuts[sector + 1];
        QPainterPath outline(track.at(std::max(from.top, 0.0), -track.inner));
        // QPainterPath counts angles anticlockwise, with 90 at the top, so this arc runs from the
        // top round the left to the bottom; the one for the last sector runs from the bottom round
        // the right to the top.
        if (sector == 0)
            outline.arcTo(bends.translated(track.left), 90, 180);
        else
            outline.lineTo(track.at(from.bottom, track.inner));
        if (sector + 1 == legends.size())
            outline.arcTo(bends.translated(track.right), -90, 180);
        else
            outline.lineTo(track.at(to.bottom, track.inner));
        if (sector + 1 != legends.size())
            outline.lineTo(track.at(to.top, -track.inner));
        outline.closeSubpath();

        // The legend sits between the midpoints of the two cuts: the second sector, cut at 2 to 6
        // and 7 to 9, gets a box from cell 4 to cell 8.
        const QRectF box(track.at((from.top + from.bottom) / 2, -track.lane / 2),
                         track.at((to.top + to.bottom) / 2, track.lane / 2));
        shapes.push_back({outline, box, legends[sector], caption(qRound(0.36 * track.lane)).in(cream)});
    }
}

// In the order of the racetrack's cells.
std::vector<CellShape> cell_shapes(const QRectF& rect)
{
    const Track track(rect);
    std::vector<CellShape> shapes = number_shapes(track);
    add_sector_shapes(shapes, track);
    return shapes;
}

void paint_cell(QPainter& painter, const CellShape& shape, const QBrush& ground, const QColor& line, const QColor& type)
{
    painter.fillPath(shape.outline, ground);
    painter.strokePath(shape.outline, QPen(line, 1.1));
    draw_text(painter, shape.legend_box, shape.legend, shape.style.in(type));
}

} // namespace

void paint_racetrack(QPainter& painter, const QRectF& rect)
{
    const double radius = rect.height() / 2;
    paint_shadow(painter, grown(rect, 2), radius + 2, 4);

    const std::vector<CellShape> shapes = cell_shapes(rect);
    for (std::size_t cell = 0; cell < shapes.size(); ++cell) {
        QBrush ground = shade(0.42);
        if (cell < single_zero_wheel_order.size()) {
            const QColor colour = pocket_colour(static_cast<int>(cell));
            ground = fall(shapes[cell].outline.boundingRect(), mixed(colour, Qt::white, 0.08), colour.darker(125));
        }
        paint_cell(painter, shapes[cell], ground, gold, cream);
    }

    const Track track(rect);
    painter.strokePath(rounded(grown(rect, -track.lane), track.inner), QPen(brass(rect), 2));
    painter.strokePath(rounded(grown(rect, 1), radius + 1), QPen(brass(rect), 3));
}

RacetrackView::RacetrackView(Clip& parent, const Racetrack& racetrack, const QRectF& rect)
    : racetrack_(racetrack)
{
    for (const CellShape& shape : cell_shapes(rect)) {
        const QRectF bounds = shape.outline.boundingRect();
        // Shapes are in the units of `parent`, but the clip stands at the centre of its bounds, so
        // picture and hit area are both moved back by that centre. The margin of 1 holds the
        // outline's stroke, which reaches 0.55 beyond the shape.
        const Picture lit(grown(centred(bounds.size()), 1), [shape, bounds](QPainter& painter) {
            painter.translate(-bounds.center());
            paint_cell(painter, shape, fall(bounds, pale_gold, gold), dark_gold, ink);
        });
        // The number of clips so far is the index of this cell, so the name must be fetched before
        // the push below.
        Clip& cell = parent.add(racetrack[cells_.size()].name, bounds.center());
        cell.set_frames({{}, lit});
        cell.set_hit_area(shape.outline.translated(-bounds.center()));
        cell.set_hand_cursor(true);
        cells_.push_back(&cell);
    }
}

void RacetrackView::light_group(CellIndex cell) const
{
    cells_[cell]->go_to_and_stop(2);
    for (const CellIndex neighbour : racetrack_[cell].neighbours)
        cells_[neighbour]->go_to_and_stop(2);
}

void RacetrackView::put_all_out() const
{
    for (Clip* cell : cells_)
        cell->go_to_and_stop(1);
}

} // namespace orvanto::roulette
