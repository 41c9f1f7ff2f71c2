#include "fun_games/take.h"

namespace orvanto::fun {

namespace {

// The server credits a win once, however often it is taken, so a take may safely be sent again.
constexpr int most_sends = 3;
constexpr int count_up_steps = 10;

} // namespace

Take::Take(Visit& visit, const RoundProfile& profile, const RoundControls& controls, Outcomes outcomes)
    : visit_(visit)
    , profile_(profile)
    , controls_(controls)
    , outcomes_(std::move(outcomes))
    , count_up_timer_(visit.time)
{
}

void Take::start(Points won_amount)
{
    in_flight_ = true;
    won_amount_ = won_amount;
    info_before_ = controls_.info.text();

    const Points balance = visit_.session.game_balance;
    controls_.show_balance(balance);
    steps_counted_ = 0;
    count_up_timer_.every(profile_.count_up_step, [this, balance] { count_up(balance); });

    visit_.sounds.play(sound::take_snd);
    controls_.say(profile_.texts.take_pressed);
    info_at_press_ = controls_.info.text();
    controls_.take.set_lit(false);
    send(most_sends);
}

void Take::skip_count_up()
{
    if (!count_up_timer_.is_running())
        return;
    count_up_timer_.stop();
    controls_.total_won.set_text("0");
}

void Take::count_up(Points balance)
{
    if (++steps_counted_ == count_up_steps) {
        // Once the reply is in, the server's balance stands in for the local sum.
        controls_.show_balance(in_flight_ ? add_points(balance, won_amount_) : visit_.session.game_balance);
        return skip_count_up();
    }
    const Points counted = won_amount_ / count_up_steps * steps_counted_;
    controls_.show_balance(balance + counted);
    controls_.total_won.set_text(two_decimals(won_amount_ - counted));
}

void Take::send(int sends_left)
{
    outcomes_.sent();
    visit_.server.send(
        take_call(profile_, visit_.session), [this](const Reply& reply) { return read_take(profile_, reply); },
        [this](const TakeReply& reply) { complete(reply); },
        [this, sends_left](Failure failure) { fail(failure, sends_left - 1); });
}

void Take::complete(const TakeReply& reply)
{
    in_flight_ = false;
    switch (reply.verdict) {
    case TakeReply::Verdict::taken:
        if (!outcomes_.taken(reply))
            return undo();
        if (!count_up_timer_.is_running())
            controls_.show_balance(visit_.session.game_balance);
        return;
    case TakeReply::Verdict::ignored:
        return undo();
    case TakeReply::Verdict::fatal:
        return outcomes_.give_up();
    }
}

void Take::fail(Failure failure, int sends_left)
{
    if (failure != Failure::unreadable && sends_left > 0)
        return send(sends_left);
    const bool is_ignored = failure == Failure::unreadable && profile_.ignores_unreadable_replies;
    complete({is_ignored ? TakeReply::Verdict::ignored : TakeReply::Verdict::fatal});
}

// A take that came to nothing must not look like a success.
void Take::undo()
{
    count_up_timer_.stop();
    controls_.show_balance(visit_.session.game_balance);
    controls_.total_won.set_text(number_text(won_amount_));
    // Whatever has been said since the press is newer than what the press wrote over.
    if (controls_.info.text() == info_at_press_)
        controls_.info.set_text(info_before_);
    controls_.take.set_lit(true);
    outcomes_.still_untaken();
}

} // namespace orvanto::fun
