// The racetrack on the stage: its print, which never changes, and over that a named clip for each cell.
#pragma once

#include "platform/stage/clip.h"
#include "roulette_tables/racetrack.h"

namespace orvanto::roulette {

// How far the print's shadow reaches beyond the racetrack's rectangle.
constexpr double racetrack_margin = 12;

// The print, for a backdrop or a panel's picture. It looks best about four times as wide as it is high.
void paint_racetrack(QPainter& painter, const QRectF& rect);

// A cell shows nothing of its own on frame 1; frame 2 is lit.
class RacetrackView {
public:
    // `rect` is the one that the print was given, in the units of `parent`. `racetrack` must outlive the view.
    RacetrackView(Clip& parent, const Racetrack& racetrack, const QRectF& rect);

    Clip& operator[](CellIndex cell) const { return *cells_[cell]; }
    const std::vector<Clip*>& cells() const { return cells_; }

    // The cell and its neighbours.
    void light_group(CellIndex cell) const;
    void put_all_out() const;

private:
    const Racetrack& racetrack_;
    std::vector<Clip*> cells_;
};

} // namespace orvanto::roulette
