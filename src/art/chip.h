// Chips. A value has one colour throughout the app.
#pragma once

#include "platform/stage/clip.h"

#include <QColor>

namespace orvanto::art {

// The colour of the largest chip that is worth no more than `value`.
QColor chip_colour(double value);

// The share of a chip's radius that its pale inlay takes up, on which the figure stands.
constexpr double chip_inlay = 0.66;

// A blank chip seen from above, centred on the origin. Its shadow reaches 1.25 times its radius.
void paint_chip(QPainter& painter, double radius, const QColor& colour);
// The same with its value on it.
void paint_valued_chip(QPainter& painter, double radius, int value);

// A chip to choose: frame 1 is normal, frame 2 chosen. A chosen chip rises and glows, to 1.5 times its radius.
class ChipButton : public Clip {
public:
    ChipButton(QString name, QPointF centre, int value, double radius);
};

} // namespace orvanto::art
