// The ways in which a player of a fun roulette puts chips on the board and takes them off again.
#pragma once

#include "fun_games/hold_repeat.h"
#include "fun_games/roulette/roulette_board.h"
#include "fun_games/roulette/roulette_profile.h"
#include "fun_games/timed_round.h"

namespace orvanto::fun {

// Whether betting is open is for the caller to ask.
class RouletteStaking {
public:
    RouletteStaking(Visit& visit, const RouletteProfile& profile, TimedRound& round, RouletteBoard& board);

    // Places a chip, and more while the spot is held. Returns false, having done nothing, if the balance is short.
    bool press(SpotIndex spot);
    void slide_off(SpotIndex spot);
    void stop_repeat() { hold_repeat_.stop(); }

    // One chip on each of the cell's spots, skipping those that are full or that the balance no longer covers.
    void stake_cell(roulette::CellIndex cell);

    void remove(SpotIndex spot);
    // The stake on the spot that was last pressed or emptied by hand.
    void cancel_last();
    void cancel_all();

private:
    Placement add_coin(SpotIndex spot);
    void give_back(SpotIndex spot);

    SoundBank& sounds_;
    const RouletteProfile& profile_;
    TimedRound& round_;
    RouletteBoard& board_;
    std::optional<SpotIndex> bet_point_;
    HoldRepeat hold_repeat_;
    bool has_repeated_ = false;
};

} // namespace orvanto::fun
