#include "fun_games/timed_round.h"

#include "fun_games/clock_correction.h"

namespace orvanto::fun {

TimedRound::TimedRound(Visit& visit, const RoundProfile& profile, RoundStart start, RoundControls controls,
                       FunGame& game)
    : visit_(visit)
    , profile_(profile)
    , start_(std::move(start))
    , controls_(std::move(controls))
    , game_(game)
    , stakes_(visit.session.game_balance, profile.limit_of, start_.stakes, start_.total_bet)
    , bet_(start_.total_bet > 0 ? Bet::accepted : Bet::unsent)
    , coin_value_(controls_.chips.front().value)
    , clock_(
          visit.time, [this](int seconds_left) { tick(seconds_left); }, [this] { end_round(); })
    , time_remaining_(start_.seconds_left)
    , clock_round_(start_.names_round ? std::optional(start_.game_play) : std::nullopt)
    , game_play_(start_.game_play)
    , poll_(
          visit, profile, [this](const RoundResult& result) { store_result(result); }, [this] { give_up_result(); },
          [this] { leave(); })
    , spin_(visit.time)
    , won_amount_(start_.won_amount)
    , take_(visit, profile, controls_,
            {.sent = [this] { rounds_ended_at_take_send_ = rounds_ended_; },
             .taken = [this](const TakeReply& reply) { return complete_take(reply); },
             .still_untaken = [this] { game_.take_undone(); },
             .give_up = [this] { leave(); }})
{
    auto& on_their_way = visit.session.bets_on_their_way;
    for (auto [bet, end] = on_their_way.equal_range(profile.game_id); bet != end; bet = on_their_way.erase(bet)) {
        if (bet->second.game_play >= start_.game_play)
            earlier_bets_.push_back(std::move(bet->second));
    }
    for (const ChipControl& chip : controls_.chips)
        chip.clip->on(Pointer::click, [this, value = chip.value] { choose_chip(value); });
    controls_.bet_ok.on(Pointer::click, [this] { press_bet_ok(); });
    controls_.take.on(Pointer::click, [this] { press_take(); });
    controls_.exit.on(Pointer::click, [this] {
        visit_.sounds.play(profile_.sounds.exit);
        leave();
    });
}

void TimedRound::begin()
{
    clock_.start(time_remaining_);
    controls_.show_chosen_chip(controls_.chips.front().value);
    controls_.total_won.set_text(number_text(won_amount_));
    show_stake_figures();
    withdraw_previous_bet();
    game_.show_stakes();
    game_.show_histories(start_.histories);

    if (stakes_.total() == 0 && won_amount_ == 0 && has_time_to_bet()) {
        controls_.say(profile_.texts.entry);
        return open_betting();
    }
    lock_chips(profile_.chip_lock == ChipLock::with_betting);
    if (won_amount_ > 0) {
        controls_.take.set_lit(true);
        controls_.say(profile_.texts.entry_with_win);
        game_.show_untaken_win();
    } else if (time_remaining_ <= result_asked_at) {
        ask_result();
    }
}

void TimedRound::tick(int seconds_left)
{
    time_remaining_ = seconds_left;
    if (!game_rotation_wait_) {
        visit_.sounds.play(profile_.sounds.tick);
        game_.count_down(seconds_left);
        if (profile_.chip_lock == ChipLock::below_ten_seconds && seconds_left < betting_closes_at)
            lock_chips(true);
    }
    if (controls_.time_blink && has_time_to_bet() && seconds_left <= blink_starts_at)
        controls_.time_blink->play();

    if (seconds_left == time_asked_at)
        ask_time();
    else if (seconds_left == betting_closes_at)
        time_is_up();
    else if (seconds_left == result_asked_at && won_amount_ == 0)
        ask_result();
}

void TimedRound::time_is_up()
{
    put_gift_box_away();
    withdraw_previous_bet();
    if (controls_.time_blink)
        controls_.time_blink->go_to_and_stop(1);
    close_betting();
    const bool took_bets = std::exchange(round_takes_bets_, false);
    if (profile_.chip_lock == ChipLock::with_betting)
        lock_chips(true);

    const bool could_have_bet = bet_ != Bet::accepted && won_amount_ == 0;
    // Stakes kept from a round that never opened are not this round's to send.
    const bool sends = could_have_bet && took_bets && bet_ == Bet::unsent && stakes_.total() > 0;
    if (sends)
        send_bet();
    if (could_have_bet)
        controls_.say(sends ? profile_.texts.sent_at_close : profile_.texts.nothing_sent_at_close);
    game_.time_is_up(sends);
}

void TimedRound::ask_time()
{
    const auto on_reply = [this, round = rounds_ended_](std::optional<double> server_seconds) {
        // The second of one round says nothing about the clock of the next.
        if (round == rounds_ended_)
            correct_clock(server_seconds);
    };
    visit_.server.send(
        time_call(profile_), [](const Reply& reply) { return reply.find_number("seconds"); }, on_reply,
        [on_reply](Failure failure) {
            if (failure == Failure::unreadable)
                on_reply(std::nullopt);
        });
}

void TimedRound::correct_clock(std::optional<double> server_seconds)
{
    if (!server_seconds) {
        if (!profile_.ignores_unreadable_replies)
            leave();
    } else if (profile_.correction == ClockCorrection::catch_up) {
        const CatchUp catch_up = clock_catch_up(time_remaining_, *server_seconds, profile_.round_seconds);
        if (catch_up.verdict == CatchUp::Verdict::jump) {
            clock_.start(catch_up.seconds_left);
            // The tick that would have asked will not come.
            if (catch_up.skips_result_request && won_amount_ == 0)
                ask_result();
        } else if (catch_up.verdict == CatchUp::Verdict::too_far_behind)
            leave();
    } else if (const std::optional<int> fix = next_round_fix(time_remaining_, *server_seconds)) {
        time_fix_ = *fix;
    } else {
        leave();
    }
}

void TimedRound::end_round()
{
    // A late spin that is still turning is brought to its end, so that its win is not lost to the next.
    while (spinning_)
        turn_wheel();

    if (win_received_) {
        start_spin();
    } else {
        game_rotation_wait_ = true;
        if (won_amount_ > 0)
            controls_.say(profile_.texts.round_end_with_win);
    }
    ++rounds_ended_;
    if (clock_round_)
        ++*clock_round_;
    const int next_round_seconds = profile_.round_seconds + std::exchange(time_fix_, 0);
    clock_.start_next(next_round_seconds);
    // A reply between now and the first tick belongs to the new round, and must not see the 0 of the last.
    time_remaining_ = next_round_seconds;
    if (std::exchange(result_given_up_, false) && game_rotation_wait_)
        pass_round();
}

void TimedRound::start_spin()
{
    spinning_ = std::exchange(win_received_, std::nullopt);
    spin_frame_ = 0;
    next_result_asked_ = false;
    stakes_.keep_as_previous();
    controls_.info.set_text(profile_.texts.spinning);
    visit_.sounds.play(profile_.sounds.wheel_start);
    game_.start_spin(spinning_->result);
    spin_.every_frame([this] { turn_wheel(); });
}

void TimedRound::turn_wheel()
{
    if (!game_.turn_wheel(spinning_->result, ++spin_frame_))
        return;
    spin_.stop();
    settle(*std::exchange(spinning_, std::nullopt));
}

void TimedRound::settle(const Draw& draw)
{
    const RoundResult& result = draw.result;
    take_bet_as_played();
    visit_.sounds.stop_all();
    visit_.sounds.play(profile_.sounds.wheel_end);
    won_amount_ = result.win_amount;
    ++game_play_;
    if (controls_.gift_box && draw.bonus_amount > 1)
        controls_.gift_box->open(number_text(draw.bonus_amount) + 'x', 2);
    game_.show_histories(result.histories);

    if (won_amount_ > 0) {
        visit_.sounds.play(profile_.sounds.win);
        controls_.total_won.set_text(number_text(won_amount_));
        controls_.take.set_lit(true);
        controls_.say("Congratulation!!! you Win.");
        // After a late spin the next result may be on its way already, or here. It is kept, not spun, while the win
        // waits: the take says whether its round still runs. Nor does a result that the server gave up for the running
        // round let that round go by: the win holds it.
        drawn_under_win_ = std::exchange(win_received_, std::nullopt);
        next_result_asked_ = next_result_asked_ && !std::exchange(result_given_up_, false);
    } else {
        settle_loss();
    }
    lock_chips(false);
    game_.spin_settled(result);
}

void TimedRound::settle_loss()
{
    if (stakes_.total() > 0 || !profile_.sounds.lose_needs_a_stake)
        visit_.sounds.play(profile_.sounds.lose);
    if (bet_ == Bet::accepted) {
        clear_played_stakes();
        controls_.say("Game Over Press Prev Bet Button Or Make bet.");
        if (stakes_.can_restore_previous() && has_time_to_bet())
            offer_previous_bet();
    }
    if (has_time_to_bet())
        open_betting();
}

void TimedRound::press_take()
{
    put_gift_box_away();
    if (!may_take())
        return;
    take_.start(won_amount_);
    game_.take_started();
}

bool TimedRound::complete_take(const TakeReply& reply)
{
    // The reply names the round that ran when the server answered. Rounds that have ended here since the send that it
    // answers are counted on, and none before it: a take sent again after a failure is a new request, and what ended
    // while the failed one was out the reply counts already. A bet that names a round still to come can be put right,
    // one that names a drawn round cannot. A reply that names the round whose win is on show came before the server
    // ended that round, and so before it had the win to pay: nothing was taken.
    const double running =
        reply.game_play ? *reply.game_play + (rounds_ended_ - rounds_ended_at_take_send_) : game_play_;
    if (running < game_play_)
        return false;
    // The round whose result was asked for while the win was spun still runs by the reply, so its result is here or on
    // its way: no bet may name it. The round waits for that result as for any late one, and betting opens at its spin.
    const bool awaits_result = std::exchange(next_result_asked_, false) && running == game_play_;
    const std::optional<Draw> drawn = std::exchange(drawn_under_win_, std::nullopt);
    if (!awaits_result)
        poll_.stop();
    // A start reply may bring an untaken win together with stakes that the server holds on the running round. While
    // the reply says that round runs still, and none has ended here, they stay to be settled by its result.
    const bool stakes_ride_on_running_round =
        bet_ == Bet::accepted && rounds_ended_ == 0 && reply.game_play && running == start_.game_play;
    visit_.session.game_balance = reply.balance;
    game_play_ = running;
    if (reply.game_play && clock_round_ && *reply.game_play > *clock_round_)
        end_round_ended_at_server(*reply.game_play);
    won_amount_ = 0;
    controls_.total_won.set_text("0");
    const bool was_waiting = std::exchange(game_rotation_wait_, false);
    if (!stakes_ride_on_running_round)
        clear_played_stakes();
    game_.win_taken(reply.last_result);
    game_.show_histories(reply.last_result.histories);
    lock_chips(false);

    if (awaits_result) {
        controls_.say(profile_.texts.taken_too_late);
        game_rotation_wait_ = was_waiting;
        if (drawn)
            receive(*drawn);
        // Once that round has ended here, the tick that asks for the running round's result may have passed while the
        // win held it back. It is asked for now, as that tick would have asked: a result that has still not come
        // gives its round up.
        if (was_waiting && time_remaining_ <= result_asked_at)
            ask_result();
        return true;
    }
    if (stakes_ride_on_running_round) {
        if (time_remaining_ <= result_asked_at)
            ask_result();
        return true;
    }
    controls_.say(has_time_to_bet() ? profile_.texts.taken_in_time : profile_.texts.taken_too_late);
    if (has_time_to_bet()) {
        offer_previous_bet();
        open_betting();
    } else if (time_remaining_ <= result_asked_at) {
        ask_result();
    }
    return true;
}

// The reply names a round after the one that the clock runs: the clock is behind, and its round is over at the server,
// whose balance holds that round's win. No result is asked for it, since it would be weighed as the next round's; the
// round ends here now, with nothing to spin. The server began its running round before it answered, so a whole round
// from now ends no sooner than the server's, and a correction measured on the clock before is spent.
void TimedRound::end_round_ended_at_server(double running_at_server)
{
    if (controls_.time_blink)
        controls_.time_blink->go_to_and_stop(1);
    ++rounds_ended_;
    clock_round_ = running_at_server;
    time_fix_ = 0;
    time_remaining_ = profile_.round_seconds;
    clock_.start(time_remaining_);
}

void TimedRound::put_gift_box_away()
{
    if (win_received_)
        win_received_->bonus_amount = 0;
    if (spinning_)
        spinning_->bonus_amount = 0;
    if (controls_.gift_box)
        controls_.gift_box->put_away();
}

void TimedRound::leave()
{
    if (bet_ == Bet::unsent)
        stakes_.remove_all();
    // An earlier visit's bet may still be on its way too, and is handed on while its round is still to be drawn.
    std::erase_if(earlier_bets_, [this](const BetOnItsWay& bet) { return bet.game_play < game_play_; });
    if (bet_ == Bet::in_flight)
        earlier_bets_.push_back({game_play_, stakes_.values()});
    for (BetOnItsWay& bet : earlier_bets_)
        visit_.session.bets_on_their_way.emplace(profile_.game_id, std::move(bet));
    earlier_bets_.clear();
    if (profile_.sounds.stop_on_leaving)
        visit_.sounds.stop_all();
    visit_.show_lobby();
}

} // namespace orvanto::fun
