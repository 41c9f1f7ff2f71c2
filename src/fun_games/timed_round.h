// The round that the four fun games share: stake, send, ask, spin, settle and take, all by a one-second clock.
#pragma once

#include "app/game.h"
#include "fun_games/fun_game.h"
#include "fun_games/result_poll.h"
#include "fun_games/stake_ledger.h"
#include "fun_games/take.h"

#include <map>

namespace orvanto::fun {

// The next round's clock starts the moment one ends, so a spin runs during the first seconds of the round after its
// own. A win blocks the game until it is taken: the rounds that pass meanwhile are neither asked for nor spun.
//
// It works the controls that it is given, and hooks the chips and the bet OK, take and exit buttons itself.
class TimedRound {
public:
    TimedRound(Visit& visit, const RoundProfile& profile, RoundStart start, RoundControls controls, FunGame& game);

    // Draws the round as the player finds it and starts its clock. The last step of a game's set-up.
    void begin();

    const RoundStart& start() const { return start_; }
    const StakeLedger& stakes() const { return stakes_; }
    Points coin_value() const { return coin_value_; }
    Points won_amount() const { return won_amount_; }
    bool is_betting_open() const { return betting_open_; }
    bool is_spinning() const { return spinning_.has_value(); }
    bool is_previous_bet_offered() const { return previous_bet_offered_; }
    // The stakes are not with the server, and there is time left to change them.
    bool may_change_bet() const;
    bool may_take() const { return won_amount_ > 0 && !take_.is_in_flight(); }

    // These keep the texts, bet OK and the previous bet's offer in step with the stakes; the game redraws the spot.
    // Whether the player may stake or cancel just now is for the game to ask first.
    Placement place(SpotIndex spot, Points amount);
    void remove(SpotIndex spot);
    // The total and the true balance, which a count-up may have left at a figure of its own.
    void show_stake_figures();

    // Returns whether the stakes were put back, which takes an offer that the balance covers.
    bool restore_previous_bet();
    void withdraw_previous_bet();

    // What a click on each button does, for the keys that stand for them.
    void press_bet_ok();
    void press_take();

private:
    enum class Bet { unsent, in_flight, accepted };

    // A result on its way to the settlement. A late one may still be spinning when the next comes in.
    struct Draw {
        RoundResult result;
        double bonus_amount; // for the gift box, unless that is put away first
    };

    // timed_round.cpp: the clock, the spin and the take.
    void tick(int seconds_left);
    void time_is_up();
    void ask_time();
    void correct_clock(std::optional<double> server_seconds);
    void end_round();
    void start_spin();
    void turn_wheel();
    void settle(const Draw& draw);
    void settle_loss();
    bool complete_take(const TakeReply& reply);
    void end_round_ended_at_server(double running_at_server);
    void put_gift_box_away();
    void leave();

    // timed_round_results.cpp: the result, and a round that goes by without one.
    void ask_result();
    bool bears_out(const RoundResult& result) const;
    void store_result(const RoundResult& result);
    void receive(const Draw& draw);
    void give_up_result();
    void pass_round();

    // timed_round_stakes.cpp: chips, stakes and the bet.
    bool has_time_to_bet() const;
    void choose_chip(int value);
    void lock_chips(bool locked);
    void open_betting();
    void close_betting();
    void offer_previous_bet();
    void clear_played_stakes();
    void send_bet();
    void take_bet_as_played();
    void complete_bet(int bet, BetVerdict verdict);
    void complete_played_bet(Points total, BetVerdict verdict);

    Visit& visit_;
    const RoundProfile& profile_;
    const RoundStart start_;
    const RoundControls controls_;
    FunGame& game_;

    StakeLedger stakes_;
    Bet bet_;
    int bets_sent_ = 0;
    // Earlier visits' bets on this round or a later one, which the server may hold whatever the start reply says: they
    // may have come after it. The id that a bet carries may run one round ahead after a take reply that crossed a turn.
    std::vector<BetOnItsWay> earlier_bets_;
    int results_asked_at_acceptance_ = 0;
    // The totals of bets whose rounds were settled before their replies came, by the order in which they went out.
    std::map<int, Points> played_unconfirmed_;
    Points coin_value_;
    bool betting_open_ = false;
    bool round_takes_bets_ = false; // from the opening of betting to its close at ten seconds
    bool chips_locked_ = false;
    bool previous_bet_offered_ = false;

    RoundClock clock_;
    int time_remaining_;
    int time_fix_ = 0;
    int rounds_ended_ = 0;
    int rounds_ended_at_take_send_ = 0;
    std::optional<double> clock_round_; // the server's id for the round that the clock runs, if the start named it
    double game_play_;

    ResultPoll poll_;
    std::optional<Draw> win_received_; // until its spin starts
    bool game_rotation_wait_ = false;  // the round has ended with no result to spin
    bool result_given_up_ = false;     // the server has said that no result is coming for the running round
    // The round after a late spin, asked for while the spin turned. Its result is kept while the spin's win waits.
    bool next_result_asked_ = false;
    std::optional<Draw> drawn_under_win_;
    std::optional<Draw> spinning_;
    int spin_frame_ = 0;
    Timer spin_;

    Points won_amount_;
    Take take_;
};

// The way into a fun game whose screen is built as Kind(visit, start). `profile` must outlast the app.
template <class Kind>
RoundEntry round_entry(const RoundProfile& profile)
{
    return {.game_id = profile.game_id,
            .round_seconds = profile.round_seconds,
            .elapsed_key = profile.keys.elapsed,
            .sends_phpsessid = profile.start_carries_phpsessid,
            .unreadable_start_ends_session = profile.unreadable_start_ends_session,
            .list_keys = profile.keys.start_histories + profile.keys.start_stake_lists,
            .read_start = [&profile](const Reply& reply, int seconds_left) {
                return plan_screen<Kind>(profile.screen, read_start(profile, reply, seconds_left));
            }};
}

} // namespace orvanto::fun
