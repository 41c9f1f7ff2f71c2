/*
 * Turns a result into its text and colour and paints the pulsing ring that marks it, so that
 * board, racetrack and wheel show a number alike.
 */
#include "roulette_tables/art/pocket.h"

#include "art/surfaces.h"
#include "roulette_tables/board.h"

namespace orvanto::roulette {

using namespace art;

QString pocket_text(int result)
{
    return result == double_zero ? QStringLiteral("00") : QString::number(result);
}

QColor pocket_colour(int result)
{
    const PocketColour colour = colour_of(result);
    if (colour == PocketColour::green)
        return zero_green.darker(112);
    return colour == PocketColour::red ? red : black;
}

Frames dolly(double radius)
{
    constexpr int frame_count = 24;
    const double reach = 1.6 * radius;
    return pulse(centred(2 * reach, 2 * reach), frame_count, [=](QPainter& painter, double level) {
        const QColor light = faded(pale_gold, 0.45 + 0.55 * level);
        const QColor clear = faded(gold, 0);
        // Stops are shares of `reach`, which is 1.6 radii: the light peaks at 0.62, or 0.99 radii,
        // beneath the brass, and is clear within 0.46, or 0.74 radii, to leave the number open.
        // Its outer edge moves from 1.28 to 1.6 radii as the level goes from 0 to 1.
        painter.fillPath(circle(reach), radial({}, reach, {{0.46, clear}, {0.62, light}, {0.8 + 0.2 * level, clear}}));
        painter.strokePath(circle(0.92 * radius, {0, 0.08 * radius}), QPen(shade(0.55), 0.24 * radius));
        painter.strokePath(circle(0.92 * radius), QPen(turned_brass(), 0.2 * radius));
        painter.strokePath(circle(0.92 * radius), QPen(shine(0.25 + 0.5 * level), 0.05 * radius));
        for (int corner = 0; corner < 4; ++corner)
            paint_sparkle(painter, polar(radius, 45 + 90 * corner), (0.24 + 0.24 * level) * radius, Qt::white);
    });
}

} // namespace orvanto::roulette
