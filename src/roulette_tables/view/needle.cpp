#include "roulette_tables/view/needle.h"

#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/stakes.h"
#include "roulette_tables/view/layout.h"

namespace orvanto::roulette {

using namespace art;

namespace {

constexpr double case_radius = 66;
constexpr double dial_outer = 52;
constexpr double dial_inner = 43;
constexpr double noon = -90;
constexpr QColor alarm{0xFF, 0x5A, 0x52};

void paint_case(QPainter& painter)
{
    painter.fillPath(circle(case_radius), turned_brass());
    painter.fillPath(circle(case_radius - 5), radial({0, -20}, 85, {{0, {0x26, 0x30, 0x39}}, {1, Qt::black}}));
}

// Marks every second, and in red those in which betting is closed.
void paint_face(QPainter& painter, int dial_seconds)
{
    paint_case(painter);
    painter.fillPath(ring_sector(dial_inner, dial_outer, 0, 360), shine(0.08));
    for (int second = 0; second < dial_seconds; ++second) {
        const double width = second % 5 == 0 ? 2.2 : 0.9;
        painter.fillPath(
            ring_sector(dial_outer + 2.5, case_radius - 7, noon + 360.0 * second / dial_seconds - width / 2, width),
            second <= RoundProfile::closes_at ? alarm : mist);
    }
}

void paint_dial(QPainter& painter, int seconds_left, int dial_seconds)
{
    const double span = 360.0 * seconds_left / dial_seconds;
    const QRectF face = centred(2 * dial_outer, 2 * dial_outer);
    painter.fillPath(ring_sector(dial_inner, dial_outer, noon, span),
                     seconds_left <= RoundProfile::closes_at ? QBrush(alarm) : fall(face, pale_gold, gold));
    QPainterPath hand;
    hand.addPolygon(QPolygonF({polar(dial_outer + 3, noon + span), polar(dial_inner - 8, noon + span - 8),
                               polar(dial_inner - 8, noon + span + 8)}));
    painter.fillPath(hand, Qt::white);
}

void paint_hourglass(QPainter& painter)
{
    QPainterPath glass({-15, -24});
    glass.cubicTo(-15, 0, 15, 0, 15, 24);
    glass.lineTo(-15, 24);
    glass.cubicTo(-15, 0, 15, 0, 15, -24);
    glass.closeSubpath();
    painter.fillPath(glass, fall(glass.boundingRect(), {{0.7, faded(gold, 0.1)}, {0.72, faded(gold, 0.7)}}));
    painter.strokePath(glass, QPen(gold, 2));
    for (const double y : {-26.0, 26.0})
        painter.fillPath(rounded(centred(42, 4).translated(0, y), 2), gold);
}

void paint_limits(QPainter& painter, const QRectF& plaque, Points table_minimum)
{
    paint_well(painter, plaque);
    const QRectF line(plaque.left() + 14, plaque.top() + 8, plaque.width() - 28, 24);
    draw_text(painter, line, "LIMITS", caption().in(gold));
    draw_text(painter, line.translated(0, 24), "MIN", caption().left());
    draw_text(painter, line.translated(0, 24), number_text(table_minimum), label(17).right());
    draw_text(painter, line.translated(0, 47), "MAX", caption().left());
    draw_text(painter, line.translated(0, 47), number_text(terms_of(SpotKind::even_chance).max_value),
              label(17).right());
}

} // namespace

Picture needle_ground(Points table_minimum)
{
    return {grown(layout::side_column, 10), [table_minimum](QPainter& painter) {
                paint_limits(painter, layout::side_column.adjusted(0, 150, 0, -2), table_minimum);
                painter.translate(layout::needle_centre);
                painter.fillPath(circle(case_radius + 8, {0, 3}),
                                 radial({0, 3}, case_radius + 8, {{0.84, shade(0.6)}, {1, shade(0)}}));
                paint_case(painter);
                paint_hourglass(painter);
            }};
}

Needle::Needle(const RoundProfile& round)
    : Clip("needle", layout::needle_centre,
           Picture::disc(case_radius, [seconds = round.dial_seconds](QPainter& p) { paint_face(p, seconds); }))
    , dial_seconds_(round.dial_seconds)
    , dial_(add("Timer_Anim"))
    , seconds_(add<Text>("display_txt", centred(60, 48), figures(38)))
{
    Frames frames;
    for (int left = dial_seconds_ - 1; left >= 0; --left) {
        frames.push_back(Picture::disc(dial_outer + 3, [left, seconds = dial_seconds_](QPainter& painter) {
            paint_dial(painter, left, seconds);
        }));
    }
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
