/*
 * Paints a wrapped box as a looping animation and lays a text over its tag for the multiplier. The
 * frames are made once, in the constructor; open() and put_away() only change the text, the frame
 * and the visibility.
 */
#include "art/gift_box.h"

#include "art/surfaces.h"
#include "art/type.h"

#include <numbers>

namespace orvanto::art {

namespace {

constexpr QRectF bounds{-60, -66, 120, 126};
constexpr QRectF carton{-35, -10, 70, 54};
constexpr QRectF tag{-29, 2, 58, 32};
constexpr int frame_count = 30;

void paint_wrapped(QPainter& painter, const QRectF& part)
{
    painter.fillPath(rounded(part, 4), fall(part, red.lighter(125), red.darker(160)));
    painter.fillRect(QRectF(-7, part.top(), 14, part.height()), brass(part));
    painter.strokePath(rounded(part, 4), QPen(shade(0.4), 1));
}

void paint_lid(QPainter& painter)
{
    for (const double side : {-1.0, 1.0}) {
        QPainterPath loop({0, -15});
        loop.cubicTo(8 * side, -40, 42 * side, -30, 0, -15);
        painter.fillPath(loop, dark_gold);
        painter.strokePath(loop, QPen(brass(loop.boundingRect()), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    paint_wrapped(painter, {-40, -15, 80, 16});
}

// Every movement returns at phase 1 to where it stood at phase 0, so the animation repeats without
// a jump.
void paint_gift(QPainter& painter, double phase)
{
    constexpr int sparks = 7;
    const double lift = std::sin(std::numbers::pi * phase);
    paint_glow(painter, {0, -2}, 60, faded(gold, 0.45 + 0.4 * lift));
    paint_shadow(painter, carton, 4, 5);
    paint_wrapped(painter, carton);
    painter.fillPath(rounded(tag, 8), ink);
    painter.strokePath(rounded(tag, 8), QPen(brass(tag), 2));

    for (int spark = 0; spark < sparks; ++spark) {
        // Steps of 3/7 wrapped at 1 spread the sparks evenly over the cycle, but keep neighbours
        // apart: 0, 0.43, 0.86, 0.29 and so on.
        const double flight = std::fmod(phase + 3.0 * spark / sparks, 1.0);
        // The sparks fan over the top of the box, from 170 to 370 degrees, and fly from 24 to 52
        // units out. Their size is zero at both ends of the flight, which hides the leap back.
        const QPointF place = polar(24 + 28 * flight, 170 + 200.0 * spark / (sparks - 1)) + QPointF(0, -8);
        paint_sparkle(painter, place, 8 * std::sin(std::numbers::pi * flight));
    }
    // This moves the painter for the lid, whose origin is the carton's top edge, so the lid has to
    // stay the last thing painted.
    painter.translate(0, carton.top() - 15 * lift);
    painter.rotate(7 * std::sin(2 * std::numbers::pi * phase));
    paint_lid(painter);
}

} // namespace

GiftBox::GiftBox(QString name, QPointF centre)
    : Clip(std::move(name), centre)
    , multiplier_(add<Text>("gfTxt", grown(tag, -3), label(22).in(pale_gold)))
{
    set_frames(animation(bounds, frame_count, paint_gift));
    hide();
}

void GiftBox::open(const QString& multiplier, int frame)
{
    multiplier_.set_text(multiplier);
    go_to_and_play(frame);
    show();
}

void GiftBox::put_away()
{
    hide();
    multiplier_.clear();
    go_to_and_stop(1);
}

} // namespace orvanto::art
