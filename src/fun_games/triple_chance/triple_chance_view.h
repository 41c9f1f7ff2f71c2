// The triple chance's screen: three boards round the wheels, with the clock, the histories and the bars.
#pragma once

#include "fun_games/round_calls.h"
#include "fun_games/round_controls.h"
#include "fun_games/triple_chance/board_view.h"
#include "fun_games/triple_chance/wheel_view.h"

namespace orvanto::fun::triple {

// The game's picture in the lobby.
void paint_tile_picture(QPainter& painter);

class TripleChanceView {
public:
    TripleChanceView(Clip& scene, Tweens& tweens);

    BoardView& board(Board which) { return boards_[static_cast<std::size_t>(which)]; }

    void show_seconds(int seconds_left);
    // One history for each board.
    void show_histories(const Histories& histories);

    // What a zoom has no need to change stays as the zoom before left it.
    void zoom(Board which);
    void zoom_out();

    WheelView wheels;
    const ZoomSwitch zoom_switch;
    const RoundControls controls;
    Clip& previous_bet;

private:
    using HistorySlots = std::vector<Text*>;

    void show_single_cancels(bool shown);

    Text& time_;
    PerBoard<HistorySlots> histories_;
    std::array<BoardView, all_boards.size()> boards_;
};

} // namespace orvanto::fun::triple
