// The green table and the blue table: rounds that the server times and that follow one another by themselves.
#pragma once

#include "roulette_tables/exchanges.h"
#include "roulette_tables/table.h"
#include "roulette_tables/view/needle.h"

namespace orvanto::roulette {

class TimedTable : public Screen {
public:
    // `early_outcome` is the result of the round being joined, if the server has drawn it already.
    TimedTable(Visit& visit, const TableProfile& profile, const RoundProfile& round, const RoundStart& start,
               std::optional<Outcome> early_outcome);

private:
    // What a reply holds up against the table's count when its request went, to tell whether it is out of date.
    struct Progress {
        // A result reply from before the last opening is not this round's.
        int openings = 0;
        // Tells the bets that went after a request from the one that a bet reply answers.
        int bets_sent = 0;
        // How often a round's betting has closed for good: a start asked before is out of date after.
        int closings = 0;
    };

    void join_round();
    void tick(int seconds_left);
    void open_round();
    void open_betting();
    void show_hand_id();
    void close_betting();
    void stop_taking_bets();
    void confirm();
    void end_round();
    void follow_result();

    void ask_start();
    // `asked` is how far the table had come when the start was asked, and the reply came `since_asked` later.
    void realign(const StartReply& reply, const Progress& asked, Duration since_asked);
    // The round that betting is open for has an id of its own, not yet that of a round that has landed.
    bool is_named() const { return game_play_ != landed_play_; }
    void send_stakes();
    // Every chip back into the balance.
    void clear_board();
    void give_stakes_back();
    void acknowledge_bet(int bet);
    void poll_result();
    void ask_result();
    void await_result();
    void store_result(const WinReply& reply);

    void fail();

    Visit& visit_;
    const RoundProfile round_;
    Table table_;
    Needle& needle_;
    ConfirmButton& confirm_button_;
    RoundClock clock_;
    Timer win_wait_timer_;

    QString game_play_;
    // Ids do not come back: a start reply that names this one is out of date, and no stakes go out under it.
    std::optional<QString> landed_play_;
    History history_;
    int time_remaining_;
    std::optional<Outcome> outcome_;
    int repeats_left_ = 0;
    // The stakes on the board are with the server. Only their result takes them off, however the clock is moved.
    bool stakes_sent_ = false;
    Progress progress_;
};

} // namespace orvanto::roulette
