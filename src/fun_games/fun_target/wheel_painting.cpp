/*
 * Paints each part of the wheel in its own function, from radii that overlap: the brass bands lie
 * over the edges where parts meet, so a changed radius concerns the neighbours too. Angles run
 * clockwise in degrees, with `top` pointing up. The functions that turn the painter save and
 * restore it, so a caller can paint several parts in a row, as the lobby tile does, or give each
 * its own clip, as the stage does.
 */
#include "fun_games/fun_target/wheel_painting.h"

#include "art/surfaces.h"
#include "art/type.h"
#include "fun_games/fun_target/rules.h"

#include <numbers>

namespace orvanto::fun::target {

using namespace art;

namespace {

constexpr double top = -90;
constexpr double bulb_circle = 219;
constexpr double face_inner = joker_ring_radius + 4;
constexpr QColor lacquer{0x0A, 0x12, 0x36};

QRectF square_round(double radius)
{
    return centred(2 * radius, 2 * radius);
}

// The band lies half on each side of `radius`: 202 with a width of 8 covers 198 to 206, with the
// dark line on its outer edge at 206 and the gleam at 200.4.
void paint_brass_band(QPainter& painter, double radius, double width)
{
    painter.strokePath(circle(radius), QPen(turned_brass(), width));
    painter.strokePath(circle(radius + width / 2), QPen(shade(0.5), 1));
    painter.strokePath(circle(radius - width / 5), QPen(shine(0.35), 0.8));
}

void paint_stud(QPainter& painter, QPointF centre, double radius)
{
    painter.fillPath(circle(radius + 1.2, centre), shade(0.45));
    painter.fillPath(circle(radius, centre), radial(centre, radius, {{0, Qt::white}, {0.45, gold}, {1, dark_gold}}));
}

// Upright, as it stands at the pointer.
void paint_wedge(QPainter& painter, int number)
{
    const QColor colour = number_colour(number);
    painter.fillPath(ring_sector(face_inner - 4, face_radius, top - wedge_span / 2, wedge_span),
                     fall(QRectF(0, -face_radius, 1, face_radius - face_inner),
                          {{0, colour.lighter(122)}, {0.45, colour}, {1, colour.darker(210)}}));
    const QRectF numeral = centred(70, 76).translated(0, -149);
    draw_text(painter, numeral.translated(0, 2.5), QString::number(number), label(58).in(shade(0.55)));
    draw_text(painter, numeral, QString::number(number), label(58));
    // Each is the other upside down.
    if (number == 6 || number == 9)
        painter.fillPath(rounded({-13, -122, 26, 4}, 2), cream);
}

} // namespace

// Numbers five apart share a colour, 2 and 7 for example; consecutive ones differ.
QColor number_colour(int number)
{
    constexpr std::array jewels{QColor(0xB8, 0x1B, 0x32), QColor(0x16, 0x52, 0xC4), QColor(0xB4, 0x55, 0x08),
                                QColor(0x6C, 0x2B, 0xB0), QColor(0x08, 0x7A, 0x58)};
    return jewels[number % jewels.size()];
}

void paint_rim(QPainter& painter)
{
    constexpr QPointF cast{0, 8};
    constexpr double shadow_radius = rim_radius + 18;
    // The pen's width of 36 reaches 18 out from rim_radius, to 256, where the gradient has just
    // faded to nothing, so the shadow has no hard edge.
    painter.strokePath(circle(rim_radius, cast),
                       QPen(radial(cast, shadow_radius, {{0.9, shade(0.7)}, {1, shade(0)}}), 36));
    painter.fillPath(circle(rim_radius - 2), fall(square_round(rim_radius), lacquer.lighter(210), lacquer));
    paint_brass_band(painter, rim_radius - 4, 8);
}

BulbChain rim_bulbs(QPointF wheel_centre)
{
    // A whole number of chase lengths, so the chase passes the first bulb without a jump. The last
    // bulb stands one step short of the full circle.
    constexpr int count = 8 * chase_length;
    BulbChain bulbs;
    for (int bulb = 0; bulb < count; ++bulb)
        bulbs.push_back(wheel_centre + polar(bulb_circle, top + 360.0 * bulb / count));
    return bulbs;
}

void paint_face(QPainter& painter)
{
    painter.save();
    // Undoes the turn of number 0, so that rotating the face by resting_angle(0) brings 0 upright
    // to the pointer. Wedge n lies n × wedge_span further clockwise, which fits only while
    // resting_angle falls by wedge_span from one number to the next, full turns aside.
    painter.rotate(-resting_angle(0));
    for (int number = 0; number < number_count; ++number) {
        paint_wedge(painter, number);
        painter.rotate(wedge_span);
    }
    // A second pass, since a wedge painted later would cover half of the divider before it. The
    // steps of the first pass add up to a full turn, so the painter stands as it did when that
    // pass began.
    for (int number = 0; number < number_count; ++number) {
        const double edge = top + wedge_span * (number + 0.5);
        const QLineF divider(polar(face_inner, edge), polar(face_radius - 3, edge));
        painter.setPen(QPen(shade(0.45), 6));
        painter.drawLine(divider);
        painter.setPen(QPen(gold, 3));
        painter.drawLine(divider);
        paint_stud(painter, polar(face_radius - 14, edge), 5.5);
    }
    painter.restore();
}

void paint_glass(QPainter& painter)
{
    const double window_start = top - wedge_span / 2;
    painter.fillPath(ring_sector(face_inner, face_radius, window_start + wedge_span, 360 - wedge_span),
                     fall(square_round(face_radius), {{0, shade(0.08)}, {0.5, shade(0.14)}, {1, shade(0.34)}}));
    painter.strokePath(circle(face_radius - 5), QPen(shade(0.2), 8));
    paint_brass_band(painter, face_radius + 1, 8);

    const QPainterPath window = ring_sector(face_inner, face_radius - 2, window_start, wedge_span);
    painter.fillPath(window, fall(window.boundingRect(), faded(pale_gold, 0.14), faded(pale_gold, 0.04)));
    for (const double width : {15.0, 11.0, 8.0})
        painter.strokePath(window, QPen(faded(pale_gold, 0.2), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(window, QPen(pale_gold, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    paint_brass_band(painter, face_inner - 1, 8);
}

void paint_joker_ring(QPainter& painter, int joker)
{
    constexpr double span = 360.0 / highest_ring_joker;
    constexpr double middle = (hub_radius + joker_ring_radius) / 2;
    painter.fillPath(circle(joker_ring_radius), dark_gold);
    for (int lamp = 1; lamp <= highest_ring_joker; ++lamp) {
        // Lamp 1 stands at the top and the others follow clockwise: with 10 lamps of 36 degrees,
        // lamp 4 is at -90 + 108 = 18. Each sector is 1 degree short, which leaves the gold
        // beneath visible as a gap.
        const double angle = top + span * (lamp - 1);
        const QPointF centre = polar(middle, angle);
        const bool is_lit = lamp == joker;
        painter.fillPath(ring_sector(hub_radius - 2, joker_ring_radius, angle - span / 2 + 0.5, span - 1),
                         is_lit ? radial(centre, 34, {{0, Qt::white}, {0.5, pale_gold}, {1, gold}})
                                : QBrush(lacquer.lighter(lamp % 2 == 0 ? 100 : 165)));
        draw_text(painter, centred(38, 24).translated(centre), QString("%1x").arg(lamp),
                  label(17).in(is_lit ? ink : gold));
    }
}

void paint_hub(QPainter& painter)
{
    painter.fillPath(circle(hub_radius - 3),
                     radial({-10, -22}, 1.45 * hub_radius, {{0, red.lighter(112)}, {1, red.darker(330)}}));
    painter.strokePath(circle(hub_radius - 12), QPen(faded(gold, 0.45), 1));
    paint_brass_band(painter, hub_radius - 3.5, 6);
    draw_text(painter, centred(70, 16).translated(0, -24), "JOKER", caption(12).in(pale_gold));
}

void paint_pointer(QPainter& painter)
{
    constexpr double head = 25;
    constexpr double length = 52;
    QPainterPath drop(polar(head, 151));
    // Qt counts arc angles counterclockwise, hence the minus signs. The arc runs clockwise from
    // 151 over the top to 151 + 238 = 389, which is 29, the mirror of the start about the
    // vertical. From there a line goes to the tip.
    drop.arcTo(square_round(head), -151, -238);
    drop.lineTo(0, length);
    drop.closeSubpath();

    painter.strokePath(drop.translated(0, 2), QPen(shade(0.35), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(drop, fall(drop.boundingRect(), {{0, pale_gold}, {0.35, gold}, {0.6, dark_gold}, {1, pale_gold}}));
    QPainterPath lit_side({0, 0});
    lit_side.lineTo(polar(head, 151));
    lit_side.lineTo(0, length);
    painter.fillPath(lit_side, shine(0.35));
    painter.strokePath(drop, QPen(dark_gold.darker(170), 1.2));
    painter.fillPath(circle(head - 6), lacquer);
    painter.strokePath(circle(head - 6), QPen(pale_gold, 1.2));
}

void paint_diamond(QPainter& painter, double phase)
{
    constexpr int facets = 8;
    constexpr double stone = 16;
    constexpr double step = 360.0 / facets;
    constexpr QColor ice{0xBF, 0xE6, 0xFF};
    constexpr QColor deep_ice{0x3C, 0x7D, 0xD9};
    // Rises from 0 to 1 at half phase and falls back to 0, so glow and sparkle are gone at both
    // ends and the animation can start over without a jump.
    const double fire = std::sin(std::numbers::pi * phase);

    paint_glow(painter, {}, diamond_reach, faded(ice, 0.7 * fire));
    QPolygonF table;
    painter.save();
    painter.setPen(QPen(shine(0.8), 0.6));
    for (int facet = 0; facet < facets; ++facet) {
        const double from = step * (facet + 0.5);
        // Moving `phase` by 1 takes the light once round the stone. At phase 0 facets 4 and 5, at
        // the upper left and the top, are brightest with about 0.96, and facets 0 and 1 opposite
        // them get about 0.04.
        const double light = (1 - std::sin(2 * std::numbers::pi * ((facet + 1.5) / facets - phase))) / 2;
        painter.setBrush(mixed(deep_ice, Qt::white, light));
        painter.drawPolygon(QPolygonF({QPointF(), polar(stone, from), polar(stone, from + step)}));
        table << polar(0.55 * stone, from);
    }
    painter.setBrush(fall(table.boundingRect(), Qt::white, ice));
    painter.drawPolygon(table);
    painter.rotate(90 * phase);
    paint_sparkle(painter, {}, (diamond_reach - 2) * fire, Qt::white);
    painter.restore();
}

} // namespace orvanto::fun::target
