// The fun target's ten spots: each a plaque with its number and, under it, its stake.
#pragma once

#include "platform/stage/text.h"
#include "server/number_text.h"

namespace orvanto::fun::target {

class SpotView {
public:
    SpotView(Clip& clip, Text& stake);

    Clip& clip() const { return clip_; }

    // Also lights the spot.
    void show_stake(Points stake);
    void clear();
    void set_lit(bool lit);
    // Until the spot is next drawn.
    void mark_win();

private:
    Clip& clip_;
    Text& stake_;
};

// In a row round `centre`, in the order of their numbers.
std::vector<SpotView> add_spots(Clip& parent, QPointF centre);

} // namespace orvanto::fun::target
