#include "fun_games/clock_correction.h"
#include "fun_games/timed_round.h"

namespace orvanto::fun {

namespace {

const QString bet_not_accepted = "Your Bet not Accepted";

} // namespace

bool TimedRound::has_time_to_bet() const
{
    return time_remaining_ > betting_closes_at;
}

bool TimedRound::may_change_bet() const
{
    return bet_ == Bet::unsent && has_time_to_bet();
}

void TimedRound::choose_chip(int value)
{
    if (chips_locked_)
        return;
    coin_value_ = value;
    visit_.sounds.play(profile_.sounds.chip_choice);
    controls_.show_chosen_chip(value);
}

void TimedRound::lock_chips(bool locked)
{
    chips_locked_ = locked;
    for (const ChipControl& chip : controls_.chips)
        chip.clip->set_hand_cursor(!locked);
}

void TimedRound::open_betting()
{
    // The reply to a bet still in flight would mark as accepted whatever was staked after it.
    if (bet_ == Bet::in_flight)
        return;
    betting_open_ = true;
    round_takes_bets_ = true;
    game_.betting_opened();
}

void TimedRound::close_betting()
{
    betting_open_ = false;
    controls_.bet_ok.set_lit(false);
    game_.betting_closed();
}

Placement TimedRound::place(SpotIndex spot, Points amount)
{
    const Placement placement = stakes_.place(spot, amount);
    if (placement == Placement::placed) {
        show_stake_figures();
        withdraw_previous_bet();
        if (stakes_.total() > 0)
            controls_.bet_ok.set_lit(true);
    }
    return placement;
}

void TimedRound::remove(SpotIndex spot)
{
    stakes_.remove(spot);
    show_stake_figures();
    if (stakes_.total() < 1)
        controls_.bet_ok.set_lit(false);
}

void TimedRound::offer_previous_bet()
{
    previous_bet_offered_ = true;
    game_.show_previous_bet_offer(true);
}

void TimedRound::withdraw_previous_bet()
{
    previous_bet_offered_ = false;
    game_.show_previous_bet_offer(false);
}

bool TimedRound::restore_previous_bet()
{
    if (!previous_bet_offered_ || !may_change_bet() || !stakes_.can_restore_previous())
        return false;
    stakes_.restore_previous();
    show_stake_figures();
    withdraw_previous_bet();
    controls_.bet_ok.set_lit(true);
    game_.show_stakes();
    return true;
}

void TimedRound::show_stake_figures()
{
    take_.skip_count_up();
    controls_.total_bet.set_text(number_text(stakes_.total()));
    controls_.show_balance(visit_.session.game_balance);
}

void TimedRound::clear_played_stakes()
{
    if (bet_ == Bet::accepted)
        bet_ = Bet::unsent;
    stakes_.clear();
    controls_.total_bet.set_text("0");
    game_.show_stakes();
}

void TimedRound::press_bet_ok()
{
    // Stakes refused at the close wait for the next round: sent now, they would carry the id of the round being spun.
    if (round_takes_bets_ && may_change_bet() && stakes_.total() > 0)
        send_bet();
    visit_.sounds.play(profile_.sounds.bet_ok);
}

// A bet is never sent again after an error: the server may well hold it.
void TimedRound::send_bet()
{
    bet_ = Bet::in_flight;
    const int bet = ++bets_sent_;
    close_betting();
    visit_.server.send(
        bet_call(profile_, visit_.session, game_.stake_fields(), stakes_.total(), game_play_),
        [this](const Reply& reply) { return read_bet(profile_, reply); },
        [this, bet](BetVerdict verdict) { complete_bet(bet, verdict); },
        [this, bet](Failure) { complete_bet(bet, BetVerdict::refused); });
}

// A bet belongs to the round whose id it carries. When that round is settled first, its stakes go as the server's
// result says, and the next round starts with a bet of its own.
void TimedRound::take_bet_as_played()
{
    if (bet_ != Bet::in_flight)
        return;
    played_unconfirmed_[bets_sent_] = stakes_.total();
    bet_ = Bet::accepted;
}

void TimedRound::complete_bet(int bet, BetVerdict verdict)
{
    if (const auto played = played_unconfirmed_.extract(bet))
        return complete_played_bet(played.mapped(), verdict);
    bet_ = Bet::unsent;
    switch (verdict) {
    case BetVerdict::accepted:
        if (stakes_.total() == 0)
            return controls_.say(profile_.texts.accepted_without_stake);
        bet_ = Bet::accepted;
        results_asked_at_acceptance_ = poll_.requests_sent();
        lock_chips(true);
        return controls_.say("Your Bet has been Accepted");
    case BetVerdict::failed:
        return controls_.say(stakes_.total() > 0 ? bet_not_accepted : "");
    case BetVerdict::round_expired:
        return visit_.show_lobby();
    case BetVerdict::session_expired:
        return visit_.show_login();
    case BetVerdict::refused:
        return leave();
    }
}

// The verdict on a bet whose round has been settled as if the server held it. Only a refusal changes that.
void TimedRound::complete_played_bet(Points total, BetVerdict verdict)
{
    switch (verdict) {
    case BetVerdict::accepted:
        return;
    case BetVerdict::failed:
        visit_.session.game_balance = add_points(visit_.session.game_balance, total);
        show_stake_figures();
        // A bet that went out since then has its own verdict on show.
        if (bet_ == Bet::unsent)
            controls_.say(bet_not_accepted);
        return;
    case BetVerdict::round_expired:
        return visit_.show_lobby();
    case BetVerdict::session_expired:
        return visit_.show_login();
    case BetVerdict::refused:
        visit_.session.game_balance = add_points(visit_.session.game_balance, total);
        return leave();
    }
}

} // namespace orvanto::fun
