// A roulette board on the stage: its print, which never changes, and over that a named clip for each spot.
#pragma once

#include "platform/stage/clip.h"
#include "roulette_tables/board.h"

namespace orvanto::roulette {

// How far the print reaches beyond the board's rectangle.
constexpr double board_margin = 4;

// The print, for a backdrop or for the picture of the spots' parent.
void paint_board(QPainter& painter, const Board& board, const QRectF& rect);

// A spot stands at its centre and shows nothing of its own on frame 1; frame 2 is lit. What is added to a spot
// therefore lies above all the numbers.
class BoardView {
public:
    // `rect` is the one that the print was given, in the units of `parent`.
    BoardView(Clip& parent, const Board& board, const QRectF& rect);

    Clip& operator[](SpotIndex spot) const { return *spots_[spot]; }
    const std::vector<Clip*>& spots() const { return spots_; }

private:
    std::vector<Clip*> spots_;
};

} // namespace orvanto::roulette
