// What the three tables do alike: betting, the landing, the result on show, the pages and the clean-up. When any of
// it happens is up to the screen that holds the table.
#pragma once

#include "roulette_tables/betting.h"
#include "roulette_tables/wheel.h"

namespace orvanto::roulette {

class Table {
public:
    // `how_to_play` ends the rules page.
    Table(Visit& visit, TableProfile table_profile, const QStringList& how_to_play);

    void open_betting();
    void close_betting();
    // For a second.
    void flash(RoundMessage::Frame message);

    // Adds a line to the play history for the stakes on the board.
    void record(const QString& play_id, const Outcome& outcome);
    // Lands the ball, shows the result, lifts the winning chips and clears the rest; then runs `on_shown`.
    void land(const Outcome& outcome, Task on_shown);
    // For a win that becomes known only while the ball is already on its way to the same number.
    void complete_landing_outcome(const Outcome& outcome);
    // Sends the lifted chips off the screen.
    void remove_moving_coins();

    // Stops the wheel and the sounds, for a failure panel that is to lie over a table at rest.
    void halt();
    // Halts, drops the stakes and shows the network-error panel.
    void fail();
    bool has_failed() const { return view.network_error.is_visible(); }

    const TableProfile profile;
    TableView view;
    Betting betting;
    Wheel wheel;

private:
    void hook_pages();
    void show_final_result(const Outcome& outcome);

    Visit& visit_;
    std::vector<GameSummaryRow> plays_;
    Outcome landing_;
    Task on_shown_; // while the ball is landing
    std::vector<Clip*> flying_chips_;
    Timer message_timer_;
};

} // namespace orvanto::roulette
