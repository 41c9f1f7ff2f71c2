/*
 * Paints the fun roulette's wheel, pedestal, chips and switch, and wraps them as pictures and
 * frames for the view. Solids are built from two pieces: flat circles, drawn round and squeezed in
 * height by paint_flattened, and upright sides, which drum cuts from the near halves of two ovals.
 * The wheel's parts are painted round, with their upright features stretched, and look right once
 * the painter is flattened, as the lobby tile does. Later strokes cover earlier ones, so each
 * painter works from the back or the ground towards the viewer.
 */
#include "fun_games/fun_roulette/fun_roulette_art.h"

#include "app/game.h"
#include "art/chip.h"
#include "art/surfaces.h"
#include "art/type.h"
#include "fun_games/fun_roulette/double_zero_board.h"

#include <QtMath>

#include <numbers>

namespace orvanto::fun {

using namespace art;

namespace {

// The numbers take more room than on a wheel seen from above, to stay legible at a slant.
constexpr roulette::WheelShape shape{.order = roulette::double_zero_wheel_order,
                                     .zero_degrees = 251.58,
                                     .rim = 310,
                                     .ball_track = 270,
                                     .rotor = 246,
                                     .numbers_inner = 194,
                                     .cone = 150};
// Measured before the wheel is flattened: at the tile's scale of 0.58 it shows as about 32.
constexpr double side_depth = 56;
// Makes up for the flattening of the wheel: 1.65 × 0.58 is about 0.96, so a ball or a stud still
// looks round.
constexpr double upright_stretch = 1.65;
constexpr double ball_radius = 12;
// How much a circle on the table is flattened, in stage units.
constexpr double slant = 0.53;

// The near side of an upright cylinder, between two levels. `flat` is its circles' height over their width.
QPainterPath drum(double radius, double top, double bottom, double flat = 1)
{
    const QRectF oval = centred(2 * radius, 2 * radius * flat);
    QPainterPath side({-radius, top});
    // Qt measures angles anticlockwise from the right, so this arc runs from the left end through
    // the lowest point to the right. The next one starts at the lower right, which draws the right
    // wall, and comes back to the left; closing the path draws the left wall.
    side.arcTo(oval.translated(0, top), 180, 180);
    side.arcTo(oval.translated(0, bottom), 0, -180);
    side.closeSubpath();
    return side;
}

// The light falls from the left: for a radius of 100 the palest line is at -100 + 0.34 × 200 =
// -32, and both edges are dark, which makes the surface look round.
QBrush upright_brass(double radius)
{
    QLinearGradient gradient(-radius, 0, radius, 0);
    gradient.setStops({{0, dark_gold.darker()}, {0.2, gold}, {0.34, pale_gold}, {0.6, gold}, {1, dark_gold.darker()}});
    return gradient;
}

// The painter moves to the centre before it is scaled, so the centre is in the caller's units and
// stays unsqueezed.
void paint_flattened(QPainter& painter, QPointF centre, double flat, const Painting& painting)
{
    paint_at(painter, centre, 1, [&](QPainter& p) {
        p.scale(1, flat);
        painting(p);
    });
}

void paint_slanted_bowl(QPainter& painter)
{
    constexpr int studs = 15;
    // The shadow lies on the table, below the foot of the side, and so is centred lower than the
    // rim.
    const QPointF cast(0, side_depth + 8);
    painter.fillPath(circle(shape.rim + 8, cast), radial(cast, shape.rim + 8, {{0.9, shade(0.6)}, {1, shade(0)}}));
    roulette::paint_bowl(painter, shape);
    painter.fillPath(drum(shape.rim, -1, side_depth), roulette::turned_wood(shape.rim));
    painter.fillPath(drum(shape.rim, 6, 16), shade(0.35));
    painter.fillPath(drum(shape.rim, -2, 7), upright_brass(shape.rim));
    painter.fillPath(drum(shape.rim, side_depth - 8, side_depth), upright_brass(shape.rim));
    for (int stud = 0; stud < studs; ++stud) {
        // Fifteen studs share the near half at 12-degree steps, from 6 to 174. The sine narrows
        // them towards the sides as on a real cylinder: the middle one is 11 wide, the outermost
        // about 1.1.
        const double degrees = 180 * (stud + 0.5) / studs;
        const QSizeF size(11 * std::sin(qDegreesToRadians(degrees)), 11 * upright_stretch);
        const QRectF head = centred(size).translated(polar(shape.rim, degrees) + QPointF(0, side_depth / 2));
        painter.fillPath(rounded(head, size.height()), brass(head));
    }
}

void paint_diamond(QPainter& painter, double phase)
{
    constexpr int facets = 5; // on its near side
    constexpr double width = 27;
    constexpr double foot = -34;
    constexpr double girdle = -84;
    constexpr double table = -106;

    QPainterPath stem;
    stem.addPolygon(
        QPolygonF({{-15, 4}, {-6, -14}, {-5, foot}, {-12, foot - 14}, {12, foot - 14}, {5, foot}, {6, -14}, {15, 4}}));
    // Equal facets of a turning stone look narrower towards its sides, hence the cosine. At phase
    // 0 the edges lie at -1, -0.81, -0.31, 0.31, 0.81 and 1 times the width. The clamp keeps an
    // edge that has turned out of sight at the outline.
    const auto edge = [phase](int facet) {
        return -std::cos(std::numbers::pi * std::clamp((facet + phase) / facets, 0.0, 1.0));
    };
    // Facet -1 has no width at phase 0 and comes into view on the left while the last one vanishes
    // on the right. At phase 1 it stands where facet 0 began, so the turn repeats without a jump.
    for (int facet = -1; facet < facets; ++facet) {
        const double from = width * edge(facet);
        const double to = width * edge(facet + 1);
        // Brightest where the left edge is at -0.4. The divisor is the greatest distance from
        // there, to 1, so the light stays between 0 and 1.
        const double light = 1 - std::abs(edge(facet) + 0.4) / 1.4;
        const QColor ice = mixed({0x3E, 0x6C, 0xA6}, Qt::white, light * light);
        painter.setPen(QPen(shine(0.8), 1));
        painter.setBrush(ice.darker(118));
        painter.drawPolygon(QPolygonF({{from, girdle}, {to, girdle}, {0, foot}}));
        painter.setBrush(ice.lighter(125));
        painter.drawPolygon(QPolygonF({{from, girdle}, {to, girdle}, {0.58 * to, table}, {0.58 * from, table}}));
    }
    // Comes after the facets, so that its cup covers the point of the stone.
    painter.fillPath(stem, upright_brass(15));
    // Here the factor is above 1 and stretches the sparkle, to offset the wheel's flattening. Its
    // size goes from 20 to 10 and back to 20, so this too repeats smoothly.
    paint_flattened(painter, {-0.5 * width, girdle}, upright_stretch,
                    [phase](QPainter& p) { paint_sparkle(p, {}, 10 + 10 * std::abs(1 - 2 * phase), Qt::white); });
}

// One step of the pedestal's foot.
void paint_plinth(QPainter& painter, double radius, double top, double height, double flat)
{
    // Starts one unit above the top, so that the disc painted last overlaps it and leaves no gap.
    painter.fillPath(drum(radius, top - 1, top + height, flat), roulette::turned_wood(radius));
    painter.fillPath(drum(radius, top + height - 3, top + height, flat), upright_brass(radius));
    paint_flattened(painter, {0, top}, flat, [radius](QPainter& p) {
        p.fillPath(circle(radius), roulette::turned_wood(1.3 * radius));
        p.fillPath(circle(radius), radial({}, radius, {{0.45, shade(0.75)}, {1, shade(0)}}));
        p.strokePath(circle(radius - 1), QPen(upright_brass(radius), 4));
    });
}

void paint_pedestal(QPainter& painter)
{
    constexpr double flat = 0.34;
    constexpr double neck = 80;
    constexpr double waist = 150;
    constexpr double foot = 188;
    paint_flattened(painter, {0, foot + 28}, 0.3, [](QPainter& p) { paint_glow(p, {}, 165, Qt::black); });
    // The lower step goes first. The upper one spans 186 to 197, and 197 is where the lower one's
    // top lies.
    paint_plinth(painter, 112, foot + 9, 14, flat);
    paint_plinth(painter, 76, foot - 2, 11, flat);

    // Runs down the left side, round the near edge of the foot and up the right side. The two
    // sides mirror each other, so a change to one needs the same change to the other.
    QPainterPath column({-74, neck});
    column.cubicTo(-70, neck + 45, -26, waist - 22, -26, waist);
    column.quadTo(-26, foot - 12, -50, foot - 2);
    column.arcTo(centred(100, 100 * flat).translated(0, foot - 2), 180, 180);
    column.quadTo(26, foot - 12, 26, waist);
    column.cubicTo(26, waist - 22, 70, neck + 45, 74, neck);
    painter.fillPath(column, roulette::turned_wood(56));
    painter.fillPath(column, fall(column.boundingRect(), {{0.1, shade(0.9)}, {0.55, shade(0)}}));
    painter.fillPath(drum(29, waist - 5, waist + 4, flat), upright_brass(29));
}

void paint_slanted_chip(QPainter& painter, int value)
{
    constexpr double radius = slanted_chip_size.width() / 2;
    // What remains of the height after the top and bottom ovals, so that the chip just fills
    // slanted_chip_size.
    constexpr double half_depth = slanted_chip_size.height() / 2 - slant * radius;
    const QColor colour = chip_colour(value);
    paint_flattened(painter, {0, half_depth + 2}, slant, [](QPainter& p) {
        p.fillPath(circle(1.14 * radius), radial({}, 1.14 * radius, {{0.8, shade(0.7)}, {1, shade(0)}}));
    });
    paint_flattened(painter, {0, -half_depth}, slant, [&](QPainter& p) { paint_chip(p, radius, colour); });

    const QPainterPath side = drum(radius, -half_depth, half_depth, slant);
    painter.fillPath(side, colour.darker(150));
    for (const double degrees : {45.0, 90.0, 135.0}) {
        // Marks of 18 degrees seen from the front: the middle one is 0.31 of the radius wide,
        // those at 45 and 135 degrees 0.22. They are drawn too tall and then cut to the side.
        const QRectF mark(QPointF(polar(radius, degrees + 9).x(), 0), QPointF(polar(radius, degrees - 9).x(), radius));
        painter.fillPath(side.intersected(rounded(mark, 0)), cream.darker(125));
    }
    draw_text(painter, centred(39, 22).translated(0, -half_depth), QString::number(value), label(18).in(ink));
}

// `face` has to be centred on y = 0, as the slot and the knob are placed about that line.
void paint_zoom_switch(QPainter& painter, const QRectF& face, bool is_on)
{
    const QRectF slot(face.right() - 88, -13, 74, 26);
    const QPointF knob(is_on ? slot.right() - 13 : slot.left() + 13, 0);
    paint_button(painter, face, {}, Tone::plain);
    draw_text(painter, {face.topLeft(), QPointF(slot.left(), face.bottom())}, "ZOOM", label(14));
    paint_well(painter, slot, slot.height() / 2);
    if (is_on)
        painter.fillPath(rounded(grown(slot, -1), 12), zero_green.darker(135));
    // The knob takes up the 23 units at its end of the slot, so the word keeps 24 away from that
    // end.
    draw_text(painter, slot.adjusted(is_on ? 4 : 24, 0, is_on ? -24 : -4, 0), is_on ? "ON" : "OFF", label(13));
    painter.fillPath(circle(10, knob), brass(slot));
}

} // namespace

RouletteWheelLook slanted_wheel_look()
{
    return {.shape = shape, .ball_radius = ball_radius, .ball_circle = 190, .ball_stretch = upright_stretch};
}

Picture slanted_bowl()
{
    const double reach = roulette::bowl_reach * shape.rim;
    // The bounds grow at the bottom alone, to take in the side hanging below the rim.
    return {centred(2 * reach, 2 * reach).adjusted(0, 0, 0, side_depth), paint_slanted_bowl};
}

Picture wheel_halo()
{
    constexpr double reach = 1.12 * shape.rim;
    return Picture::disc(reach, [](QPainter& painter) {
        constexpr QColor lamplight{0xFF, 0xB4, 0x3C};
        // The light is strongest at 0.9 × 1.12 = 1.008 of the rim, just outside the wood, and
        // fades to nothing at the picture's edge. The middle stays empty.
        painter.fillPath(
            ring_sector(0.8 * reach, reach, 0, 360),
            radial({}, reach,
                   {{0.9, faded(lamplight, 0.7)}, {0.95, faded(lamplight, 0.22)}, {1, faded(lamplight, 0)}}));
    });
}

Frames turning_diamond()
{
    return animation({-36, -120, 66, 128}, 8, paint_diamond);
}

Picture wheel_pedestal()
{
    return {{-168, 76, 336, 192}, paint_pedestal};
}

Picture fun_roulette_title()
{
    return {centred(560, 56), [](QPainter& painter) {
                paint_title(painter, centred(260, 48), "Fun Roulette", title(42));
                paint_flourish(painter, {-180, 0}, 110);
                paint_flourish(painter, {180, 0}, 110);
            }};
}

// Gives the plain chip and then the chosen one, raised by 2 on a pale glow. Both have the same
// bounds, sized for the glow: 94 wide and 2 × 47 × 0.67, or about 63, high.
Frames slanted_chip_frames(int value)
{
    const QRectF bounds = centred(96, 68);
    const Picture chosen(bounds, [value](QPainter& painter) {
        paint_flattened(painter, {}, 0.67, [](QPainter& p) {
            p.fillPath(circle(47), radial({}, 47, {{0.7, pale_gold}, {1, faded(gold, 0)}}));
            p.fillPath(circle(38), pale_gold);
        });
        painter.translate(0, -2);
        paint_slanted_chip(painter, value);
    });
    return {Picture(bounds, [value](QPainter& painter) { paint_slanted_chip(painter, value); }), chosen};
}

ZoomSwitch::ZoomSwitch(QString name, const QRectF& box)
    : Button(std::move(name), box, {})
{
    const auto look = [face = centred(box.size())](bool is_on) {
        return Picture(grown(face, button_margin), [=](QPainter& painter) { paint_zoom_switch(painter, face, is_on); });
    };
    // ON is the first frame, in keeping with a screen that starts in zoom mode.
    set_frames({look(true), look(false)});
}

void paint_fun_roulette_tile(QPainter& painter)
{
    paint_cloth(painter, tile_picture_rect, fun_roulette_cloth);
    paint_at(painter, {0, -10}, 0.39, [](QPainter& p) {
        // Flattens the bowl, the rotor and the diamond together. The chips below are painted
        // outside it, as they bring their own slant.
        p.scale(1, 0.58);
        paint_slanted_bowl(p);
        roulette::paint_rotor(p, shape);
        paint_diamond(p, 0);
    });
    paint_at(painter, {-112, 64}, 0.8, [](QPainter& p) { paint_slanted_chip(p, 10); });
    paint_at(painter, {112, 64}, 0.8, [](QPainter& p) { paint_slanted_chip(p, 500); });
}

} // namespace orvanto::fun
