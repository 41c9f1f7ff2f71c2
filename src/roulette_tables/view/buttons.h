// The tables' buttons with two looks.
#pragma once

#include "art/button.h"

namespace orvanto::roulette {

using art::DimmingButton;

// Frame 1 asks to confirm the stakes, frame 2 says that they are confirmed. It starts hidden.
class ConfirmButton : public art::Pressable {
public:
    explicit ConfirmButton(QString name);

    void set_confirmed(bool confirmed);
};

void paint_tick(QPainter& painter, QPointF centre, const QColor& colour);

} // namespace orvanto::roulette
