// The bulbs round the wheel and the signs, along which a light chases.
#pragma once

#include "platform/stage/clip.h"

namespace orvanto::fun::target {

// Places in the order in which the light reaches them.
using BulbChain = std::vector<QPointF>;

// The pattern repeats after so many bulbs, so a closed chain has a multiple of it.
constexpr int chase_length = 5;

// `brightness` runs from 0, a glimmer, to 1.
void paint_bulb(QPainter& painter, QPointF centre, double brightness);

// The clip `star_bg`. Each bulb is a clip of its own, so a step repaints only those that change.
class Marquee : public Clip {
public:
    explicit Marquee(const std::vector<BulbChain>& chains);

    // Stands still until it is played again.
    void hold();

protected:
    void frame_changed() override { light_bulbs(); }

private:
    void light_bulbs();
};

} // namespace orvanto::fun::target
