// Staking at a table: the chips, the board, the racetrack and the four buttons that change the stakes.
#pragma once

#include "app/visit.h"
#include "roulette_tables/stakes.h"
#include "roulette_tables/view/table_view.h"

namespace orvanto::roulette {

class Betting {
public:
    // It starts closed.
    Betting(Visit& visit, const TableProfile& profile, TableView& view);

    const Stakes& stakes() const { return stakes_; }

    bool is_open() const { return open_; }
    void open();
    void close();

    void end_remove_mode();
    void rebet();
    // Keeps the stakes on the board as those that a rebet puts back.
    void assign_rebet_values() { stakes_.assign_rebet_values(); }
    // Both empty the board. The first gives the stakes back to the balance.
    void clear_all_coins();
    void forfeit_all_coins();

    void show_balance();

private:
    void hook_chips();
    void hook_board();
    void hook_buttons();
    void on_while_open(Clip& control, Pointer event, Task handler);

    void choose_chip(Points value);
    bool is_removing() const { return coin_value_ == 0; }

    void press_spot(SpotIndex spot);
    void press_cell(CellIndex cell);
    void add_coin(SpotIndex spot, Points minimum);
    void refuse(const QString& message);
    void clear_single_coin(SpotIndex spot);
    void clear_all_bets();
    void double_up();

    void show_board_emptied();
    void show_coins();
    void show_amounts();

    Visit& visit_;
    const TableProfile& profile_;
    TableView& view_;
    StakeView& controls_;
    Stakes stakes_;
    Points coin_value_ = smallest_chip; // 0 in remove mode
    bool open_ = false;
    bool rebet_armed_ = false;
};

} // namespace orvanto::roulette
