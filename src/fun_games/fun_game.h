// What the timed round asks of the game that is played on it: a board and a wheel.
#pragma once

#include "fun_games/round_calls.h"

namespace orvanto::fun {

class FunGame {
public:
    virtual ~FunGame() = default;

    // Drawing.

    // On every tick, unless the round is waiting for a result. The game draws the seconds at entry itself.
    virtual void count_down(int seconds_left) = 0;
    // The whole board, from the ledger: at entry, and after the round has cleared or restored the stakes.
    virtual void show_stakes() = 0;
    virtual void show_histories(const Histories& histories) = 0;
    virtual void show_previous_bet_offer(bool offered) = 0;
    // At an entry with a win still to take.
    virtual void show_untaken_win() {}

    // Betting. Either may come twice in a row.

    virtual void betting_opened() = 0;
    virtual void betting_closed() = 0;
    // At ten seconds left, after betting has closed. `bet_sent` tells whether the clock has just sent the stakes.
    virtual void time_is_up(bool bet_sent) = 0;
    // The stakes as the bet request carries them.
    virtual Form stake_fields() const = 0;
    // For a game that checks the server's figure, what `stakes` in wire order win: any other win leaves the game.
    virtual std::optional<Points> expected_win(const RoundResult& /*result*/,
                                               const std::vector<Points>& /*stakes*/) const
    {
        return std::nullopt;
    }

    // The spin.

    virtual void start_spin(const RoundResult& result) = 0;
    // One display frame, counted from 1. Returns true, with the result on show, in the frame in which the wheel stops.
    virtual bool turn_wheel(const RoundResult& result, int frame) = 0;
    // After the outcome has been shown and betting, if it is to, has reopened.
    virtual void spin_settled(const RoundResult& result) = 0;

    // The take.

    virtual void take_started() {}
    virtual void take_undone() {}
    // The board is already empty. The wheel goes to the server's last result.
    virtual void win_taken(const RoundResult& last_result) = 0;
};

} // namespace orvanto::fun
