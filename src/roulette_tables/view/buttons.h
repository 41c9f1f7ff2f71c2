// The tables' buttons with two looks.
#pragma once

#include "art/button.h"

namespace orvanto::roulette {

// Dims while a press on it would do nothing.
class DimmingButton : public art::Pressable {
public:
    DimmingButton(QString name, const QRectF& box, const QString& text);

    void set_live(bool live);
};

// Frame 1 asks to confirm the stakes, frame 2 says that they are confirmed. It starts hidden.
class ConfirmButton : public art::Pressable {
public:
    explicit ConfirmButton(QString name);

    void set_confirmed(bool confirmed);
};

void paint_tick(QPainter& painter, QPointF centre, const QColor& colour);

} // namespace orvanto::roulette
