// The felt that covers a screen. Each game has a cloth of its own.
#pragma once

#include "platform/stage/picture.h"

#include <QColor>

namespace orvanto::art {

struct Cloth {
    QColor lit;    // under the lamp
    QColor shaded; // in the corners
};

// Felt with its grain, lit in the middle of `rect`.
void paint_cloth(QPainter& painter, const QRectF& rect, const Cloth& cloth);

// The bottom-most picture of a screen: the cloth over the whole stage, and on it all that never changes.
Picture backdrop(const Cloth& cloth, Painting fixtures);

} // namespace orvanto::art
