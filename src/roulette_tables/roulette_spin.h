// The roulette spin: a table without a clock, which the player spins when ready, once or in a run.
#pragma once

#include "roulette_tables/auto_spin.h"
#include "roulette_tables/exchanges.h"
#include "roulette_tables/table.h"
#include "roulette_tables/view/auto_spin_panel.h"

namespace orvanto::roulette {

class RouletteSpin : public Screen {
public:
    RouletteSpin(Visit& visit, const TableProfile& profile);

private:
    void hook_auto_spin();
    void show_count();

    void ask_init();
    void begin_play(const InitReply& reply);
    void open_betting();
    void close_betting();

    void spin();
    void count_spin();
    void send_bet();
    void complete_turn(int turns);
    void follow_result(int result);

    void show_unavailable();
    void leave();

    Visit& visit_;
    Table table_;
    art::LitButton& spin_button_;
    AutoSpinPanel& auto_spin_panel_;
    Clip& stop_button_;
    Clip& game_unavailable_;

    AutoSpin auto_spin_;
    double uniqid_ = 0;
    std::optional<Outcome> outcome_;
    // Oldest first, and always as long as the strip.
    History results_ = History(NumberStrip::slot_count);
};

} // namespace orvanto::roulette
