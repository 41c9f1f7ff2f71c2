/*
 * Paints a countdown dial as two pictures on the same centre: a face with a mark for each second,
 * and a sweep for one given number of seconds left. Both need the same DialScale to agree, and its
 * `seconds` must be above zero because the sweep divides by it.
 */
#include "roulette_tables/art/dial.h"

#include "art/surfaces.h"

namespace orvanto::roulette {

using namespace art;

namespace {

constexpr double sweep_outer = 52;
constexpr double sweep_inner = 43;
constexpr double noon = -90;
constexpr QColor alarm{0xFF, 0x5A, 0x52};

void paint_face(QPainter& painter, DialScale scale)
{
    paint_dial_case(painter);
    painter.fillPath(ring_sector(sweep_inner, sweep_outer, 0, 360), shine(0.08));
    for (int second = 0; second < scale.seconds; ++second) {
        const double width = second % 5 == 0 ? 2.2 : 0.9;
        // Half the width is taken off so that the mark is centred on its second: with 60 to the
        // turn, second 15 lies at 0 degrees and its wide mark runs from -1.1 to 1.1.
        painter.fillPath(
            ring_sector(sweep_outer + 2.5, dial_radius - 7, noon + 360.0 * second / scale.seconds - width / 2, width),
            second <= scale.closes_at ? alarm : mist);
    }
}

void paint_sweep(QPainter& painter, int seconds_left, DialScale scale)
{
    const double span = 360.0 * seconds_left / scale.seconds;
    const QRectF face = centred(2 * sweep_outer, 2 * sweep_outer);
    painter.fillPath(ring_sector(sweep_inner, sweep_outer, noon, span),
                     seconds_left <= scale.closes_at ? QBrush(alarm) : fall(face, pale_gold, gold));
    // The tip reaches 3 beyond the arc, which is just the radius that dial_sweep gives its disc,
    // so the two must change together.
    QPainterPath hand;
    hand.addPolygon(QPolygonF({polar(sweep_outer + 3, noon + span), polar(sweep_inner - 8, noon + span - 8),
                               polar(sweep_inner - 8, noon + span + 8)}));
    painter.fillPath(hand, Qt::white);
}

} // namespace

void paint_dial_case(QPainter& painter)
{
    painter.fillPath(circle(dial_radius), turned_brass());
    painter.fillPath(circle(dial_radius - 5), radial({0, -20}, 85, {{0, {0x26, 0x30, 0x39}}, {1, Qt::black}}));
}

void paint_dial_shadow(QPainter& painter)
{
    painter.fillPath(circle(dial_radius + 8, {0, 3}),
                     radial({0, 3}, dial_radius + 8, {{0.84, shade(0.6)}, {1, shade(0)}}));
}

Picture dial_face(DialScale scale)
{
    return Picture::disc(dial_radius, [scale](QPainter& painter) { paint_face(painter, scale); });
}

Picture dial_sweep(int seconds_left, DialScale scale)
{
    return Picture::disc(sweep_outer + 3, [=](QPainter& painter) { paint_sweep(painter, seconds_left, scale); });
}

} // namespace orvanto::roulette
