// One of the three boards with all its controls. The triple board shows one hundred of its numbers at a time.
#pragma once

#include "fun_games/triple_chance/board_layout.h"
#include "fun_games/triple_chance/spot_view.h"

namespace orvanto::fun::triple {

// What the board plays on, what it pays and its limit, in one line.
QString terms_of(Board board);

class BoardView {
public:
    struct StakeControl {
        Group group;
        Clip* clip;
    };

    BoardView(Clip& scene, Board board);

    Clip& base;
    Clip& cancel_last;
    Clip& cancel_all;
    Clip& zoom_out;
    // The tab that tells the player to click the board.
    Clip& invitation;

    // Its spots, and its row, column and hundred buttons.
    const std::vector<StakeControl>& stake_controls() const { return stake_controls_; }
    // A button for each hundred, if it has more than one.
    const std::vector<Clip*>& selector() const { return selector_; }
    int first_number() const { return first_number_; }

    // These two also take the win look off its spots.
    void show_stakes(const StakeLedger& stakes);
    void show_hundred(int hundred, const StakeLedger& stakes);
    // Turns to the hundred that `number` is in.
    SpotView& show_win(int number, const StakeLedger& stakes);

    // Only row and column buttons have a pressed look.
    void show_pressed(const Group& group, bool pressed);
    void release_buttons();

    void set_zoomed(bool zoomed);

private:
    void add_spots(Clip& window);
    void add_arrows(Clip& window, Group::Kind kind, const QString& prefix);
    void add_hundreds(Clip& window);

    Board board_;
    const BoardLayout& layout_;
    int first_number_ = 0;
    std::vector<SpotView*> spots_;
    std::vector<StakeControl> stake_controls_;
    std::vector<StakeControl> arrows_;
    std::vector<Clip*> selector_;
    std::vector<Clip*> guide_lines_;
};

} // namespace orvanto::fun::triple
