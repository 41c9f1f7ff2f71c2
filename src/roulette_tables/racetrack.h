// The racetrack as plain data: which cells light together, and which spots a press on a cell stakes.
#pragma once

#include "roulette_tables/board.h"

namespace orvanto::roulette {

using CellIndex = std::size_t;

struct RacetrackCell {
    QString name;
    // Number cells, whose index is their number. A sector is not in its own list.
    std::vector<CellIndex> neighbours;
    // In the order in which they are staked, which decides who gets a chip when the balance runs short.
    std::vector<SpotIndex> bet_points;
};

// The 37 number cells, then tier, orphelins, voisins and the zero game.
using Racetrack = std::vector<RacetrackCell>;

// `zero_game_split` names the spot of `board` on which the zero game covers 0.
Racetrack make_racetrack(const Board& board, const QString& zero_game_split);

const Racetrack& single_zero_racetrack();

} // namespace orvanto::roulette
