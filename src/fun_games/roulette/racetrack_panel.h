// The racetrack of a fun roulette, on a panel that the player opens and closes.
#pragma once

#include "roulette_tables/art/racetrack_view.h"

#include <QColor>

namespace orvanto::fun {

// It lights its own cells and works its own buttons. It starts closed and is not on offer.
class RacetrackPanel : public Clip {
public:
    // `opener` is the button, elsewhere on the screen, that brings it up.
    RacetrackPanel(const QRectF& box, const QColor& tint, const roulette::Racetrack& racetrack, Clip& opener);

    Clip& cell(roulette::CellIndex index) const { return cells_[index]; }
    // Shows the opener, or puts away both it and the panel.
    void set_offered(bool offered);

private:
    void close();

    const roulette::RacetrackView cells_;
    Clip& opener_;
};

} // namespace orvanto::fun
