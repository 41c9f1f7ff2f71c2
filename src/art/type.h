// The app's type: Inter for figures and labels, EB Garamond for titles. All are centred unless told otherwise.
#pragma once

#include "art/palette.h"
#include "platform/stage/text.h"

namespace orvanto::art {

// A bold word or a number that stays as it is.
TextStyle label(int size);
// A number that changes.
TextStyle figures(int size);
// A sentence.
TextStyle body(int size);
// Small spaced capitals that name something.
TextStyle caption(int size = 12);
TextStyle title(int size);

// Where a line from outside, such as a player's name, stops shrinking and is cut short instead.
constexpr int least_readable_size = 16;

// A title in polished gold, standing off its ground.
void paint_title(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style);

} // namespace orvanto::art
