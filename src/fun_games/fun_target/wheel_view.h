// The fun target's wheel on the stage: the numbers that turn, the joker ring, and the pointer with its diamond.
#pragma once

#include "platform/stage/text.h"

namespace orvanto::fun::target {

// The rim is not among its clips: it belongs to the backdrop.
class WheelView {
public:
    WheelView(Clip& parent, QPointF centre);

    // The hub spells the joker out, also one for which the ring has no lamp.
    void rest_on(int number, std::optional<double> joker);
    // The ring runs, and gives nothing away.
    void turn_to(double degrees);
    void set_glinting(bool glinting);

private:
    Clip& face_;
    Clip& ring_;
    Text& joker_;
    Clip& diamond_;
};

} // namespace orvanto::fun::target
