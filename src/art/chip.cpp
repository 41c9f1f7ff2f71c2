/*
 * Paints betting chips and offers one as a button with a normal and a chosen look. Lengths are
 * shares of the radius, so a chip keeps its proportions at any size. The value picks the colour,
 * paint_chip draws the body, and paint_valued_chip adds the number on the inlay.
 */
#include "art/chip.h"

#include "art/surfaces.h"
#include "art/type.h"

#include <array>

namespace orvanto::art {

namespace {

struct Denomination {
    int value;
    QColor colour;
};

// Must stay in ascending order, since chip_colour keeps the last entry that does not exceed its
// value.
constexpr std::array denominations{
    Denomination{1, {0x4F, 0xA8, 0xD8}},    Denomination{2, {0x76, 0x82, 0x8F}},
    Denomination{5, {0xD2, 0x32, 0x38}},    Denomination{10, {0x21, 0x62, 0xCC}},
    Denomination{25, {0x23, 0x9A, 0x4A}},   Denomination{50, {0xE5, 0x7C, 0x22}},
    Denomination{100, {0x27, 0x29, 0x30}},  Denomination{500, {0x7A, 0x3C, 0xBE}},
    Denomination{1000, {0xCB, 0xA2, 0x14}}, Denomination{3000, {0x11, 0x93, 0x92}},
    Denomination{5000, {0xD0, 0x3C, 0x8C}},
};

} // namespace

QColor chip_colour(double value)
{
    // A value below 1 keeps this first colour; 75 gets the colour of 50, and 7000 that of 5000.
    QColor colour = denominations.front().colour;
    for (const Denomination& denomination : denominations) {
        if (denomination.value <= value)
            colour = denomination.colour;
    }
    return colour;
}

void paint_chip(QPainter& painter, double radius, const QColor& colour)
{
    constexpr int edge_marks = 8;
    const QRectF face = centred(2 * radius, 2 * radius);
    const QPointF cast(0, 0.1 * radius);
    painter.fillPath(circle(1.15 * radius, cast), radial(cast, 1.15 * radius, {{0.78, shade(0.6)}, {1, shade(0)}}));
    painter.fillPath(circle(radius, cast / 2), colour.darker(210));
    painter.fillPath(circle(radius), fall(face, colour.lighter(118), colour.darker(122)));

    QPainterPath marks;
    // Each mark spans 18 degrees and starts 9 before its centre, so the second runs from 36 to 54,
    // centred on 45.
    for (int mark = 0; mark < edge_marks; ++mark)
        marks.addPath(ring_sector(0.79 * radius, 0.985 * radius, 360.0 * mark / edge_marks - 9, 18));
    painter.fillPath(marks, cream);
    painter.strokePath(circle(0.98 * radius), QPen(fall(face, shine(0.45), shade(0.35)), 0.04 * radius));

    const double inlay = chip_inlay * radius;
    // Wider than the inlay by 0.05 of the radius, which leaves a dark ring showing round it.
    painter.fillPath(circle(inlay + 0.05 * radius), colour.darker(165));
    painter.fillPath(circle(inlay), fall(face, Qt::white, mixed(cream, dark_gold, 0.22)));
}

void paint_valued_chip(QPainter& painter, double radius, int value)
{
    paint_chip(painter, radius, chip_colour(value));
    const double room = 1.8 * chip_inlay * radius;
    draw_text(painter, centred(room, room), QString::number(value), label(qRound(0.7 * radius)).in(ink));
}

ChipButton::ChipButton(QString name, QPointF centre, int value, double radius)
    : Clip(std::move(name), centre)
{
    // Reaches 1.5 radii from the centre, just enough for the chosen look: its glow is 1.4 radii
    // wide and raised by 0.1.
    const QRectF bounds = centred(3 * radius, 3 * radius);
    const Picture normal(bounds, [=](QPainter& painter) { paint_valued_chip(painter, radius, value); });
    const Picture chosen(bounds, [=](QPainter& painter) {
        painter.translate(0, -0.1 * radius);
        painter.fillPath(circle(1.4 * radius), radial({}, 1.4 * radius, {{0.72, pale_gold}, {1, faded(gold, 0)}}));
        paint_valued_chip(painter, 1.04 * radius, value);
        painter.strokePath(circle(1.09 * radius), QPen(pale_gold, 0.08 * radius));
    });
    set_frames({normal, chosen});
    set_hit_area(circle(1.08 * radius));
    set_hand_cursor(true);
}

} // namespace orvanto::art
