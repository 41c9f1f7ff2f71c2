/*
 * Builds a countdown dial as a stack of frames, one for each second, and turns it by choosing the
 * frame for the seconds left. The resting ground, with its hourglass and limits plaque, is a
 * separate picture in stage units, and the Needle clip stands at the same centre. display() sets
 * figure, frame and visibility together, and put_away() hides them until the next display().
 */
#include "roulette_tables/view/needle.h"

#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/art/dial.h"
#include "roulette_tables/stakes.h"
#include "roulette_tables/view/layout.h"

namespace orvanto::roulette {

using namespace art;

namespace {

void paint_hourglass(QPainter& painter)
{
    // The two curves run between opposite corners and cross at the origin, which makes the waist.
    QPainterPath glass({-15, -24});
    glass.cubicTo(-15, 0, 15, 0, 15, 24);
    glass.lineTo(-15, 24);
    glass.cubicTo(-15, 0, 15, 0, 15, -24);
    glass.closeSubpath();
    // The stops at 0.7 and 0.72 are so close that the change reads as the edge of the sand.
    painter.fillPath(glass, fall(glass.boundingRect(), {{0.7, faded(gold, 0.1)}, {0.72, faded(gold, 0.7)}}));
    painter.strokePath(glass, QPen(gold, 2));
    for (const double y : {-26.0, 26.0})
        painter.fillPath(rounded(centred(42, 4).translated(0, y), 2), gold);
}

void paint_limits(QPainter& painter, const QRectF& plaque)
{
    paint_well(painter, plaque);
    const QRectF line(plaque.left() + 14, plaque.top() + 8, plaque.width() - 28, 24);
    draw_text(painter, line, "ON A NUMBER", caption().in(gold));
    draw_text(painter, line.translated(0, 24), "MIN", caption().left());
    draw_text(painter, line.translated(0, 24), number_text(smallest_chip), label(17).right());
    draw_text(painter, line.translated(0, 47), "MAX", caption().left());
    draw_text(painter, line.translated(0, 47), number_text(terms_of(SpotKind::straight).max_value), label(17).right());
}

} // namespace

Picture needle_ground()
{
    return {grown(layout::side_column, 10), [](QPainter& painter) {
                paint_limits(painter, layout::side_column.adjusted(0, 150, 0, -2));
                // The plaque is painted first, in stage units. From here on the origin is the
                // dial's centre, which the hourglass is drawn around.
                painter.translate(layout::needle_centre);
                paint_dial_shadow(painter);
                paint_dial_case(painter);
                paint_hourglass(painter);
            }};
}

Needle::Needle(const RoundProfile& round)
    : Clip("needle", layout::needle_centre, dial_face({round.dial_seconds, RoundProfile::closes_at}))
    , dial_seconds_(round.dial_seconds)
    , dial_(add("Timer_Anim"))
    , seconds_(add<Text>("display_txt", centred(60, 48), figures(38)))
{
    Frames frames;
    // With a dial of 20 seconds, frame 1 shows 19 left and frame 20 shows 0, which is why
    // display() subtracts to find the frame.
    for (int left = dial_seconds_ - 1; left >= 0; --left)
        frames.push_back(dial_sweep(left, {dial_seconds_, RoundProfile::closes_at}));
    dial_.set_frames(std::move(frames));
    hide();
}

void Needle::display(int seconds_left)
{
    seconds_.set_text(number_text(seconds_left));
    dial_.go_to_and_stop(dial_seconds_ - seconds_left);
    set_visible(seconds_left < dial_seconds_);
}

void Needle::put_away()
{
    seconds_.clear();
    hide();
}

} // namespace orvanto::roulette
