/*
 * Paints a roulette wheel from gradients and rings, in layers that stack from the bowl up to the
 * ball. Measures are taken as shares of the WheelShape's radii, with a `unit` of one hundredth of
 * the rim or the rotor, so a scaled shape gives the same wheel at another size. Order matters
 * within the bowl and the rotor: grounds come first, shading follows, and brass lies over both.
 * The picture functions wrap the painters in discs whose radii must hold what is painted.
 */
#include "roulette_tables/art/wheel_painting.h"

#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/art/pocket.h"

#include <algorithm>
#include <numbers>

namespace orvanto::roulette {

using namespace art;

namespace {

constexpr QColor dark_wood{0x2E, 0x12, 0x08};
constexpr QColor wood{0x74, 0x33, 0x15};
constexpr QColor pale_wood{0xB4, 0x6C, 0x32};
constexpr QColor maple{0xD3, 0xA2, 0x62};

QPainterPath ring(double inner, double outer)
{
    // The hole comes from the odd-even rule, QPainterPath's default, which leaves the doubly
    // covered inner disc unfilled.
    QPainterPath path = circle(outer);
    path.addPath(circle(inner));
    return path;
}

// Fills a ring with colours that run from its inner edge, at 0, to its outer, at 1.
void paint_turned(QPainter& painter, double inner, double outer, QGradientStops stops)
{
    // A radial gradient counts from the centre, so each share of the ring becomes a share of the
    // outer radius: in a ring from 80 to 100 a stop at 0.5 moves to 0.9.
    for (QGradientStop& stop : stops)
        stop.first = (inner + stop.first * (outer - inner)) / outer;
    painter.fillPath(ring(inner, outer), radial({}, outer, stops));
}

void paint_brass_ring(QPainter& painter, double radius, double width)
{
    painter.fillPath(ring(radius - width / 2, radius + width / 2), turned_brass());
}

// Short arcs, scattered by the golden angle so that no pattern shows.
void paint_grain(QPainter& painter, double inner, double outer, double width)
{
    constexpr int strokes = 36;
    constexpr double golden_angle = 137.508;
    for (int i = 0; i < strokes; ++i) {
        // The stroke's own width is taken off the range, which keeps the last arc within `outer`.
        const double radius = inner + (outer - inner - width) * i / strokes;
        painter.fillPath(ring_sector(radius, radius + width, i * golden_angle, 50 + i % 5 * 22),
                         i % 3 == 0 ? faded(maple, 0.13) : faded(dark_wood, 0.24));
    }
}

void paint_deflectors(QPainter& painter, double radius, double size)
{
    constexpr int count = 8;
    QPainterPath diamond;
    diamond.addPolygon(QPolygonF({{-size, 0}, {0, -2.6 * size}, {size, 0}, {0, 2.6 * size}}));
    for (int i = 0; i < count; ++i) {
        // QTransform applies the last call first: the diamond is moved out and then turned, which
        // lays its long axis across the radius. The shadow is shifted after the turn, so it falls
        // downwards at each diamond.
        const QPainterPath placed = QTransform().rotate(360.0 * (i + 0.5) / count).translate(radius, 0).map(diamond);
        painter.fillPath(placed.translated(0, size / 3), shade(0.55));
        painter.fillPath(placed, brass(placed.boundingRect()));
    }
}

// Two lights across from each other, as varnish throws them back.
QBrush gloss(double strength)
{
    QConicalGradient gradient({}, 35);
    // The gradient starts at 35 degrees and runs anticlockwise, so the peaks at 0.25 and 0.75 fall
    // at 125 and 305 degrees. Both ends are clear, so no seam shows where it closes.
    gradient.setStops({{0, shine(0)},
                       {0.14, shine(0)},
                       {0.25, shine(strength)},
                       {0.36, shine(0)},
                       {0.66, shine(0)},
                       {0.75, shine(strength / 2)},
                       {0.84, shine(0)}});
    return gradient;
}

void paint_pockets(QPainter& painter, const WheelShape& shape)
{
    const double span = 360.0 / static_cast<double>(shape.order.size());
    const double unit = shape.rotor / 100;
    for (const int result : shape.order) {
        const double from = shape.pocket_degrees(result) - span / 2;
        painter.fillPath(ring_sector(shape.cone, shape.rotor - unit, from, span), pocket_colour(result));
    }
    // One shading over all the pockets, put on before the digits so that it does not dim them.
    paint_turned(painter, shape.cone, shape.numbers_inner, {{0, shade(0.5)}, {0.45, shade(0.14)}, {1, shade(0.62)}});
    paint_turned(painter, shape.numbers_inner, shape.rotor - unit, {{0, shade(0.12)}, {1, shine(0.06)}});

    const double middle = (shape.numbers_inner + shape.rotor - unit) / 2;
    // The arc that one pocket has at the middle of the number band. With 37 pockets and the
    // default radii `middle` is about 146.7 and `room` 24.9, so the type is scaled by about 0.5.
    const double room = 2 * std::numbers::pi * middle * span / 360;
    // Set at a fixed size and scaled, since type comes in whole sizes only.
    constexpr double type_room = 50;
    const QFont font = label(32).font();
    for (const int result : shape.order) {
        painter.save();
        // Digits are drawn upright at the top, which is -90 degrees; the extra 90 brings them to
        // their pocket with their heads outwards.
        painter.rotate(shape.pocket_degrees(result) + 90);
        QPainterPath digits;
        digits.addText(0, 0, font, pocket_text(result));
        digits.translate(-digits.boundingRect().center());
        painter.fillPath(QTransform::fromTranslate(0, -middle).scale(room / type_room, room / type_room).map(digits),
                         cream);
        // Added to the turn above, this lays the x axis on the pocket's clockwise edge, so each
        // pass paints one fret and no edge gets two.
        painter.rotate(span / 2 - 90);
        painter.fillRect(QRectF(shape.cone, -0.3 * unit, shape.rotor - unit - shape.cone, 0.6 * unit), gold);
        painter.fillRect(QRectF(shape.cone, -0.55 * unit, shape.numbers_inner - shape.cone, 1.1 * unit),
                         mixed(gold, pale_gold, 0.5));
        painter.restore();
    }
}

void paint_cone(QPainter& painter, double radius)
{
    constexpr int veneers = 8;
    painter.fillPath(circle(radius), radial({}, radius, {{0.2, pale_wood}, {0.7, wood}, {1, wood.darker(165)}}));
    paint_grain(painter, 0.3 * radius, radius, radius / 110);
    for (int i = 0; i < veneers; ++i) {
        const double from = 360.0 * (i + 0.5) / veneers;
        if (i % 2 == 0)
            painter.fillPath(ring_sector(0.2 * radius, radius, from, 360.0 / veneers), faded(dark_wood, 0.2));
        painter.fillPath(ring_sector(0.2 * radius, radius, from - 0.3, 0.6), faded(maple, 0.55));
    }
    painter.strokePath(circle(0.88 * radius), QPen(faded(gold, 0.5), radius / 110));
}

// Its shadows fall evenly all round, so that they stay right however it is turned.
void paint_turret(QPainter& painter, double reach)
{
    const auto paint_knob = [&](QPointF centre, double radius) {
        paint_glow(painter, centre, 1.7 * radius, shade(0.8));
        painter.fillPath(circle(radius, centre),
                         radial(centre, radius, {{0, Qt::white}, {0.3, pale_gold}, {0.7, gold}, {1, dark_gold}}));
    };
    paint_glow(painter, {}, 0.8 * reach, shade(0.85));
    painter.fillPath(circle(0.44 * reach), turned_brass());
    paint_turned(painter, 0.2 * reach, 0.44 * reach,
                 {{0, shade(0.45)}, {0.5, shine(0.15)}, {0.72, shade(0.35)}, {0.85, shine(0.3)}, {1, shade(0.3)}});

    QPainterPath arm;
    arm.addPolygon(QPolygonF({{0, -0.085}, {0.9, -0.035}, {0.9, 0.035}, {0, 0.085}}));
    arm = QTransform::fromScale(reach, reach).map(arm);
    for (int i = 0; i < 4; ++i) {
        painter.save();
        painter.rotate(90 * i);
        // The dark edge is stroked first; the fill then covers its inner half.
        painter.strokePath(arm, QPen(shade(0.25), 0.06 * reach));
        painter.fillPath(arm, fall(arm.boundingRect(), {{0.1, dark_gold}, {0.5, pale_gold}, {0.9, dark_gold}}));
        paint_knob({0.9 * reach, 0}, 0.11 * reach);
        painter.restore();
    }
    paint_knob({}, 0.2 * reach);
}

} // namespace

WheelShape WheelShape::scaled(double factor) const
{
    WheelShape shape = *this;
    for (double* radius : {&shape.rim, &shape.ball_track, &shape.rotor, &shape.numbers_inner, &shape.cone})
        *radius *= factor;
    return shape;
}

double WheelShape::pocket_degrees(int result) const
{
    // `result` must be in the order: for one that is not, std::find gives the end, which comes to
    // a full turn and so to the first pocket's place. In an order of 37 each place adds about 9.73
    // degrees.
    const auto place = std::find(order.begin(), order.end(), result) - order.begin();
    return zero_degrees + 360.0 * static_cast<double>(place) / static_cast<double>(order.size());
}

void paint_bowl(QPainter& painter, const WheelShape& shape)
{
    const double unit = shape.rim / 100;
    // `wall` is where the rim's wood meets the track, and `slope` where the track gives way to the
    // incline towards the rotor: about 189.9 and 172.2 with the default radii.
    const double wall = shape.ball_track + 4.6 * unit;
    const double slope = shape.ball_track - 3.6 * unit;

    painter.save();
    // The shadow reaches 1.07 of the rim and is moved down by 0.03 of it, which makes up the 1.1
    // of `bowl_reach`.
    painter.translate(0, 3 * unit);
    paint_turned(painter, 0.94 * shape.rim, 1.07 * shape.rim, {{0, shade(0.8)}, {0.5, shade(0.3)}, {1, shade(0)}});
    painter.restore();

    painter.fillPath(circle(wall + unit), dark_wood);
    paint_turned(painter, wall, shape.rim,
                 {{0, dark_wood}, {0.2, wood}, {0.48, pale_wood.darker(112)}, {0.8, wood}, {1, dark_wood}});
    paint_grain(painter, wall, shape.rim, 0.35 * unit);
    paint_turned(painter, slope, wall, {{0, pale_wood}, {0.4, maple}, {0.75, pale_wood}, {1, dark_wood}});
    paint_turned(painter, shape.rotor, slope, {{0, Qt::black}, {0.2, dark_wood}, {1, wood}});
    painter.fillPath(ring(slope, shape.rim), gloss(0.3));
    paint_deflectors(painter, (shape.rotor + slope) / 2 + 0.4 * unit, 1.7 * unit);
    paint_brass_ring(painter, wall, 1.3 * unit);
    paint_brass_ring(painter, shape.rim - 0.5 * unit, unit);
}

void paint_rotor(QPainter& painter, const WheelShape& shape)
{
    const double unit = shape.rotor / 100;
    painter.fillPath(circle(shape.rotor - unit), dark_gold);
    paint_pockets(painter, shape);
    paint_cone(painter, shape.cone);
    // The outermost band ends 0.1 unit inside the rotor's radius, so the disc of rotor_picture
    // does not cut it.
    for (const double radius : {shape.rotor - unit, shape.numbers_inner, shape.cone}) {
        paint_turned(painter, radius - 0.9 * unit, radius + 0.9 * unit,
                     {{0, dark_gold}, {0.5, pale_gold}, {1, dark_gold}});
    }
    paint_turret(painter, 0.72 * shape.cone);
}

void paint_sheen(QPainter& painter, const WheelShape& shape)
{
    painter.fillPath(circle(shape.cone), gloss(0.2));
    painter.fillPath(ring(shape.numbers_inner, shape.rotor), gloss(0.12));
}

void paint_ball(QPainter& painter, double radius)
{
    // The glow's centre lies about 0.25 radii off and its radius is 1.45, together the 1.7 of
    // `ball_reach`.
    paint_glow(painter, {0.12 * radius, 0.22 * radius}, 1.45 * radius, Qt::black);
    painter.fillPath(circle(radius), radial({-0.3 * radius, -0.35 * radius}, 1.45 * radius,
                                            {{0.2, Qt::white}, {0.6, {0xE9, 0xE6, 0xDE}}, {1, {0x8A, 0x8A, 0x90}}}));
}

Picture rotor_picture(const WheelShape& shape)
{
    return Picture::disc(shape.rotor, [shape](QPainter& painter) { paint_rotor(painter, shape); });
}

Picture ball_picture(double radius)
{
    return Picture::disc(ball_reach * radius, [radius](QPainter& painter) { paint_ball(painter, radius); });
}

Picture sheen_picture(const WheelShape& shape)
{
    return Picture::disc(shape.rotor, [shape](QPainter& painter) { paint_sheen(painter, shape); });
}

QBrush turned_wood(double radius)
{
    QLinearGradient gradient(-radius, 0, radius, 0);
    gradient.setStops({{0, dark_wood}, {0.16, wood}, {0.34, pale_wood}, {0.56, wood}, {1, dark_wood.darker(140)}});
    return gradient;
}

} // namespace orvanto::roulette
