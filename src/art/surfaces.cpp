/*
 * Supplies the building blocks of the app's pictures in three layers: paths, then brushes, then
 * painters that combine the two. The larger painters rest on the smaller ones, as a panel does on
 * a shadow and a shadow on a halo. Nothing is kept between calls, and all coordinates are the
 * painter's current ones.
 */
#include "art/surfaces.h"

#include <QtMath>

namespace orvanto::art {

// The y axis points down, so growing angles turn clockwise on the screen, and -90 is straight up.
QPointF polar(double radius, double degrees)
{
    const double angle = qDegreesToRadians(degrees);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

QPainterPath circle(double radius, QPointF centre)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath rounded(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Runs along the outer arc, then back along the inner one; arcTo() itself draws the straight edge
// between them. From -97.2 over 14.4 degrees, the outer arc ends at -82.8 and the inner one
// returns to -97.2.
QPainterPath ring_sector(double inner, double outer, double from_degrees, double span_degrees)
{
    // Qt's arcs run anticlockwise.
    QPainterPath path(polar(outer, from_degrees));
    path.arcTo(centred(2 * outer, 2 * outer), -from_degrees, -span_degrees);
    path.arcTo(centred(2 * inner, 2 * inner), -from_degrees - span_degrees, span_degrees);
    path.closeSubpath();
    return path;
}

// The gradient is fixed to the coordinates of `rect`, not to the shape it fills, so pass the
// shape's own bounds.
QBrush fall(const QRectF& rect, const QGradientStops& stops)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops(stops);
    return gradient;
}

QBrush fall(const QRectF& rect, const QColor& top, const QColor& bottom)
{
    return fall(rect, {{0, top}, {1, bottom}});
}

// Beyond `radius` the last stop's colour carries on, so a light that should die away needs a
// transparent last stop.
QBrush radial(QPointF centre, double radius, const QGradientStops& stops)
{
    QRadialGradient gradient(centre, radius);
    gradient.setStops(stops);
    return gradient;
}

QBrush brass(const QRectF& rect)
{
    return fall(rect, {{0, pale_gold}, {0.3, gold}, {0.7, dark_gold}, {1, mixed(gold, dark_gold, 0.3)}});
}

QBrush turned_brass()
{
    // The first and last stops share a colour, so no seam shows where the circle closes. The sweep
    // starts at 30 degrees and runs anticlockwise, which puts the palest stop at 120, in the upper
    // left.
    QConicalGradient gradient({}, 30);
    gradient.setStops({{0, dark_gold},
                       {0.16, gold},
                       {0.25, pale_gold},
                       {0.34, gold},
                       {0.5, dark_gold},
                       {0.75, gold},
                       {1, dark_gold}});
    return gradient;
}

void paint_at(QPainter& painter, QPointF centre, double scale, const Painting& painting)
{
    painter.save();
    // Moving before scaling keeps `centre` in the caller's units; only the painting's own
    // coordinates are scaled.
    painter.translate(centre);
    painter.scale(scale, scale);
    painting(painter);
    painter.restore();
}

// Lays eight bands side by side, each the gap that odd-even filling leaves between two rounded
// rectangles. The inside of `rect` is not painted. Opacity falls with the square of the distance
// left: about 0.88 of the colour's own in the first band and 0.004 in the last.
void paint_halo(QPainter& painter, const QRectF& rect, double radius, double reach, const QColor& colour)
{
    constexpr int rings = 8;
    const double step = reach / rings;
    for (int ring = 0; ring < rings; ++ring) {
        const double strength = 1 - (ring + 0.5) / rings;
        QPainterPath band = rounded(grown(rect, (ring + 1) * step), radius + (ring + 1) * step);
        band.addPath(rounded(grown(rect, ring * step), radius + ring * step));
        painter.fillPath(band, faded(colour, colour.alphaF() * strength * strength));
    }
}

// With a height of 14 the cast shape shrinks by 7 on each side and drops by 7, so its lower edge
// meets that of `rect` and the halo reaches 28 below. Part of the halo falls within `rect`, so
// paint the object after its shadow.
void paint_shadow(QPainter& painter, const QRectF& rect, double radius, double height)
{
    const QRectF cast = grown(rect, -height / 2).translated(0, height / 2);
    paint_halo(painter, cast, radius, 2 * height, shade(0.55));
}

void paint_glow(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    // The stops scale the colour's own alpha, so a faint colour gives a faint glow.
    const double strength = colour.alphaF();
    painter.fillPath(circle(radius, centre), radial(centre, radius,
                                                    {{0, colour},
                                                     {0.35, faded(colour, 0.65 * strength)},
                                                     {0.7, faded(colour, 0.18 * strength)},
                                                     {1, faded(colour, 0)}}));
}

void paint_sparkle(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    // Animated sparkles shrink to nothing, and a radius of zero leaves nothing to draw.
    if (radius <= 0)
        return;
    QPainterPath star(centre + polar(radius, 0));
    // Each side bends towards a control point at a tenth of the radius, midway between two tips,
    // which draws the star in to a narrow waist.
    for (int point = 1; point <= 4; ++point)
        star.quadTo(centre + polar(radius / 10, 90 * point - 45), centre + polar(radius, 90 * point));
    paint_glow(painter, centre, 0.7 * radius, faded(colour, 0.5 * colour.alphaF()));
    painter.fillPath(star, colour);
}

void paint_flourish(QPainter& painter, QPointF centre, double width)
{
    const QRectF rule = centred(width, 1.2).translated(centre);
    QLinearGradient fade(rule.topLeft(), rule.topRight());
    fade.setStops({{0, faded(gold, 0)}, {0.5, gold}, {1, faded(gold, 0)}});
    painter.fillRect(rule, fade);

    QPainterPath lozenge;
    lozenge.addPolygon(QPolygonF({{-8, 0}, {0, -5}, {8, 0}, {0, 5}}).translated(centre));
    painter.fillPath(lozenge, brass(lozenge.boundingRect()));
}

void paint_panel(QPainter& painter, const QRectF& rect, const QColor& tint)
{
    constexpr double radius = 18;
    constexpr QColor slate{0x22, 0x2B, 0x33};
    // A shadow reaches twice its height, so half of panel_margin makes it end exactly at the
    // margin.
    paint_shadow(painter, rect, radius, panel_margin / 2);
    painter.fillPath(rounded(rect, radius), fall(rect, mixed(slate, tint, 0.5), mixed(ink, tint, 0.15)));
    painter.strokePath(rounded(grown(rect, -1), radius - 1), QPen(brass(rect), 2.5));
    painter.strokePath(rounded(grown(rect, -7), radius - 6), QPen(faded(gold, 0.22), 1));
}

void paint_well(QPainter& painter, const QRectF& rect, double radius)
{
    const QPainterPath hollow = rounded(rect, radius);
    // Darkest along the top, as if the upper edge cast a shadow into the hollow. The fill is
    // translucent, so the ground shows through.
    painter.fillPath(hollow, fall(rect, {{0, shade(0.82)}, {0.25, shade(0.62)}, {1, shade(0.52)}}));
    painter.strokePath(hollow, QPen(fall(rect, faded(dark_gold, 0.7), faded(gold, 0.6)), 1.2));
}

void paint_bar(QPainter& painter, const QRectF& rect)
{
    constexpr double rail_height = 3;
    constexpr double shadow_reach = 14;
    // A bar that starts at or above y = 0 belongs to the top of the screen, any other to the
    // bottom. This decides which edge carries the rail and which way the shadow falls.
    const bool is_top = rect.top() <= 0;
    const double edge = is_top ? rect.bottom() : rect.top();

    // The shadow lies outside the bar, darkest against its edge.
    const QRectF shadow(rect.left(), is_top ? edge : edge - shadow_reach, rect.width(), shadow_reach);
    painter.fillRect(shadow, is_top ? fall(shadow, shade(0.45), shade(0)) : fall(shadow, shade(0), shade(0.45)));
    painter.fillRect(rect, fall(rect, faded({0x18, 0x1F, 0x25}, 0.93), faded({0x05, 0x08, 0x0A}, 0.95)));
    const QRectF rail(rect.left(), edge - rail_height / 2, rect.width(), rail_height);
    painter.fillRect(rail, brass(rail));
}

} // namespace orvanto::art
