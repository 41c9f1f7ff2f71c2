// The controls with which a table is staked: board, racetrack, chips and buttons, and the chips on the board.
#pragma once

#include "platform/stage/text.h"
#include "roulette_tables/art/board_view.h"
#include "roulette_tables/art/racetrack_view.h"
#include "roulette_tables/profile.h"
#include "roulette_tables/view/buttons.h"

namespace orvanto::roulette {

struct TableChip {
    const char* name;
    int value;
};

constexpr std::array<TableChip, 8> table_chips{{{"coin01", 2},
                                                {"coin11", 5},
                                                {"coin12", 10},
                                                {"coin13", 50},
                                                {"coin14", 100},
                                                {"coin15", 500},
                                                {"coin16", 1000},
                                                {"coin17", 3000}}};

// The prints of the board and the racetrack are the backdrop's to paint.
class StakeView {
public:
    // `parent` must lie at the stage's origin.
    StakeView(Clip& parent, const ControlNames& names);

    // A value of 0 marks the remove button instead.
    void mark_chip(Points value);
    // A stake of 0 shows no chip.
    void display_coin(SpotIndex spot, Points stake);
    // Hands the spot's chip, if it has one, over to `layer` without moving it.
    Clip* lift_coin(SpotIndex spot, Clip& layer);

    void show_open(bool open);
    void show_rebet_button(bool shown);
    // Those that need something staked: double, remove and clear.
    void show_stake_buttons(bool shown);

    BoardView board;
    RacetrackView racetrack;
    std::array<Clip*, table_chips.size()> chips{};
    DimmingButton& rebet_button;
    Clip& double_up_button;
    Clip& remove_button;
    Clip& clear_all_button;

private:
    void show_hint_if_room();

    Clip& remove_glow_;
    Clip& arrow_;
    Text& hint_;
    Frames coin_frames_;
    std::vector<Clip*> coins_;
};

} // namespace orvanto::roulette
