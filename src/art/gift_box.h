// The gift box that shows a round's multiplier.
#pragma once

#include "platform/stage/text.h"

namespace orvanto::art {

// About 110 by 120 units. It starts hidden on frame 1, its still look; playing, its lid bobs among sparks.
class GiftBox : public Clip {
public:
    GiftBox(QString name, QPointF centre);

    // Shows the box with `multiplier` on it, playing from `frame`.
    void open(const QString& multiplier, int frame);
    void put_away();

private:
    Text& multiplier_;
};

} // namespace orvanto::art
