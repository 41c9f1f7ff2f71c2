// What the player does on the three boards: zoom one, stake by spot, row, column or hundred, and cancel.
#pragma once

#include "fun_games/hold_repeat.h"
#include "fun_games/timed_round.h"
#include "fun_games/triple_chance/triple_chance_view.h"

#include <set>

namespace orvanto::fun::triple {

// Stakes live in the round's ledger alone, and the boards are only ever drawn from it.
class BoardPlay {
public:
    BoardPlay(Visit& visit, TimedRound& round, TripleChanceView& view);

    void betting_opened();
    void betting_closed();

    // All boards afresh: no result marked, no button pressed, the first hundred on show.
    void redraw();
    // Returns the winning spot of the triple board.
    SpotView& mark_result(int result);

private:
    void hook(Board board);

    void zoom(Board board);
    void zoom_out();
    bool answers_click(Board board) const;
    void show_invitations();

    void press(const Group& group);
    void stake(const Group& group);

    bool may_cancel() const;
    void cancel_all(Board board);
    void cancel_last();

    std::vector<SpotIndex> spots_of(const Group& group) const;

    Visit& visit_;
    TimedRound& round_;
    TripleChanceView& view_;

    // Since the last normal layout. Once there is one, all three boards take stakes; none is zoomed a second time.
    std::set<Board> zoomed_;
    // The last result stays marked until the player's first press of the new round.
    bool redraws_at_next_press_ = false;
    // It outlasts the round in which it was staked.
    std::optional<Group> last_group_;
    HoldRepeat hold_repeat_;
};

} // namespace orvanto::fun::triple
