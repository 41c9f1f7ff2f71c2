/*
 * Draws the emblem from the back to the front in units where its radius is 100, and separately a
 * fan of fading rays. paint_emblem() scales the painter, so the pockets and the monogram use fixed
 * numbers and their pen widths grow with the emblem.
 */
#include "art/emblem.h"

#include "art/surfaces.h"

namespace orvanto::art {

namespace {

// The emblem is drawn at this radius and scaled.
constexpr double unit = 100;

// Pocket 0 is green and stands at the top, as the angles start at -90. Odd pockets are red and
// even ones black, so pockets 1 and 24, its neighbours, differ in colour.
void paint_pockets(QPainter& painter)
{
    constexpr int pockets = 25;
    constexpr double span = 360.0 / pockets;
    for (int pocket = 0; pocket < pockets; ++pocket) {
        const QColor colour = pocket == 0 ? zero_green : (pocket % 2 ? red : black);
        const double middle = span * pocket - 90;
        const QPainterPath cell = ring_sector(62, 86, middle - span / 2, span);
        painter.fillPath(cell, radial({}, 86, {{0.7, colour.darker(170)}, {1, colour.lighter(108)}}));
        painter.strokePath(cell, QPen(gold, 0.8));
        painter.fillPath(circle(1.5, polar(93, middle)), dark_gold.darker(140));
    }
}

// The tilted inner ellipse joins the same path as the outer one. The path's odd-even fill then
// leaves it open, which makes the ring of the letter.
void paint_monogram(QPainter& painter)
{
    QPainterPath letter;
    letter.addEllipse(QPointF(), 37, 39);
    QPainterPath counter;
    counter.addEllipse(QPointF(), 24, 35);
    letter.addPath(QTransform().rotate(-12).map(counter));
    painter.fillPath(letter.translated(0, 2), shade(0.6));
    painter.fillPath(letter, brass(letter.boundingRect()));
    paint_sparkle(painter, {}, 17);
}

} // namespace

void paint_emblem(QPainter& painter, double radius)
{
    painter.save();
    painter.scale(radius / unit, radius / unit);
    // The shadow ends 114 + 6 = 120 units below the centre, which is the 1.2 times the radius that
    // callers must leave room for.
    painter.fillPath(circle(114, {0, 6}), radial({0, 6}, 114, {{0.8, shade(0.6)}, {1, shade(0)}}));
    painter.fillPath(circle(unit), turned_brass());
    painter.strokePath(circle(unit - 1), QPen(fall(centred(200, 200), shine(0.6), shade(0.5)), 1.5));
    paint_pockets(painter);
    painter.strokePath(circle(87), QPen(shade(0.5), 1.5));
    painter.fillPath(circle(62), turned_brass());
    painter.fillPath(circle(57), radial({0, -20}, 80, {{0, salon_cloth.lit}, {1, ink}}));
    paint_monogram(painter);
    // The gloss goes on last, so that it lies over both the pockets and the monogram.
    painter.fillPath(circle(86), fall(centred(172, 172), {{0, shine(0.16)}, {0.5, shine(0)}, {1, shade(0.18)}}));
    painter.restore();
}

void paint_rays(QPainter& painter, QPointF centre, double reach)
{
    constexpr int rays = 24;
    constexpr double span = 360.0 / rays;
    const QBrush light = radial(centre, reach, {{0, faded(gold, 0.2)}, {1, faded(gold, 0)}});
    for (int ray = 0; ray < rays; ++ray) {
        QPainterPath beam;
        // Each beam covers 0.4 of its 15 degrees, so 6 degrees of light alternate with 9 of gap.
        // It is built round the origin and moved afterwards, while the brush is already at
        // `centre`.
        beam.addPolygon(QPolygonF({{}, polar(reach, span * (ray - 0.2)), polar(reach, span * (ray + 0.2))}));
        painter.fillPath(beam.translated(centre), light);
    }
}

} // namespace orvanto::art
