#include "roulette_tables/timed_table.h"

namespace orvanto::roulette {

namespace {

constexpr int result_repeats = 5;
constexpr Duration result_wait = 1s;
constexpr Duration strip_delay = 2s;
const QString no_round_to_bet_on = "No round was open for this bet. Your chips are back in your balance.";

QStringList how_to_play(const RoundProfile& round)
{
    return {QString("A round lasts %1 seconds. Betting opens when the clock appears and closes with %2 seconds left.")
                .arg(round.round_seconds)
                .arg(RoundProfile::closes_at),
            "CONFIRM BET sends your chips early and is final. Otherwise they are sent when betting closes."};
}

} // namespace

TimedTable::TimedTable(Visit& visit, const TableProfile& profile, const RoundProfile& round, const RoundStart& start,
                       std::optional<Outcome> early_outcome)
    : visit_(visit)
    , round_(round)
    , table_(visit, profile, how_to_play(round))
    , needle_(table_.view.above_pages.add<Needle>(round))
    , confirm_button_(table_.view.cloth.add<ConfirmButton>(profile.names.prefix + "Bet_Confirm"))
    , clock_(
          visit.time, [this](int seconds_left) { tick(seconds_left); }, [this] { end_round(); })
    , win_wait_timer_(visit.time)
    , game_play_(start.game_play)
    , history_(start.history)
    , time_remaining_(start.seconds_left)
    , outcome_(early_outcome)
{
    table_.view.cloth.add(QString(), QPointF(), needle_ground());
    table_.view.home_button.on(Pointer::click, [this] { visit_.show_lobby(); });
    table_.view.network_error.on(Pointer::click, [this] { visit_.show_lobby(); });
    confirm_button_.on(Pointer::click, [this] { confirm(); });
    join_round();
}

void TimedTable::join_round()
{
    clock_.start(time_remaining_);
    table_.view.strip.display(history_);
    table_.betting.show_balance();

    if (time_remaining_ > round_.opens_at())
        table_.view.message.tell(RoundMessage::wait_for_next_round);
    else if (time_remaining_ > RoundProfile::closes_at)
        open_betting();
    else if (time_remaining_ <= RoundProfile::asks_result_at)
        poll_result();
}

// Steps act on exact seconds: one that a realigned clock jumps over is left out, one that it meets again runs again.
void TimedTable::tick(int seconds_left)
{
    time_remaining_ = seconds_left;
    needle_.display(seconds_left);

    if (seconds_left == RoundProfile::warns_at)
        visit_.sounds.play(sound::secondsleft_sound);

    if (seconds_left == round_.realigns_at()) {
        ask_start();
    } else if (seconds_left == round_.opens_at()) {
        open_round();
    } else if (seconds_left == RoundProfile::closes_at) {
        ++progress_.closings;
        stop_taking_bets();
    } else if (seconds_left == RoundProfile::asks_result_at) {
        poll_result();
    }
}

void TimedTable::open_round()
{
    // After a stall the seconds are made up for, but not the frames. The result must not sweep new chips away.
    table_.wheel.finish_landing();
    ++progress_.openings;
    outcome_.reset();
    table_.view.message.hide();
    table_.view.gift_box.put_away();
    table_.view.total_won.clear();
    table_.view.strip.display(history_);
    table_.betting.show_balance();
    table_.betting.end_remove_mode();
    table_.remove_moving_coins();
    if (!stakes_sent_)
        open_betting();
}

void TimedTable::open_betting()
{
    show_hand_id();
    if (round_.prompts_at_opening)
        table_.flash(RoundMessage::place_bets);
    confirm_button_.set_confirmed(false);
    confirm_button_.show();
    table_.open_betting();
}

void TimedTable::show_hand_id()
{
    table_.view.hand_id.set_text(is_named() ? hand_id(visit_.session.uid, game_play_) : QString());
}

void TimedTable::close_betting()
{
    confirm_button_.hide();
    confirm_button_.set_confirmed(false);
    table_.close_betting();
}

void TimedTable::stop_taking_bets()
{
    visit_.sounds.play(sound::nobets_pls);
    outcome_.reset();
    table_.view.total_won.clear();
    table_.view.game_msg.hide();
    close_betting();
    if (!stakes_sent_ && table_.betting.stakes().total() > 0)
        send_stakes();
}

void TimedTable::confirm()
{
    if (table_.betting.is_open() && table_.betting.stakes().total() > 0)
        stop_taking_bets();
}

void TimedTable::end_round()
{
    needle_.put_away();
    if (!outcome_)
        return fail();

    landed_play_ = game_play_;
    visit_.sounds.stop_all();
    visit_.sounds.play(sound::wheel_sound);
    table_.land(*outcome_, [this] { follow_result(); });
    clock_.start_next(round_.round_seconds);
}

void TimedTable::follow_result()
{
    stakes_sent_ = false;
    table_.remove_moving_coins();
    visit_.time.after(strip_delay, [this] { table_.view.strip.display(history_); });
}

void TimedTable::ask_start()
{
    visit_.server.send(
        start_request(visit_.session, table_.profile.game_id),
        [seconds = round_.round_seconds](const Reply& reply) { return read_start_reply(reply, seconds); },
        [this, asked = progress_, asked_at = visit_.time.now()](const StartReply& reply) {
            reply.refused ? fail() : realign(reply, asked, visit_.time.now() - asked_at);
        },
        [this](Failure) { fail(); });
}

void TimedTable::realign(const StartReply& reply, const Progress& asked, Duration since_asked)
{
    // Out of date: a start asked before betting closed would set the clock back into a round that the server has drawn
    // or is about to draw, and undo its result if that has come. A start that names the round just landed is no newer.
    if (!reply.round || table_.has_failed() || progress_.closings != asked.closings ||
        reply.round->game_play == landed_play_)
        return;

    game_play_ = reply.round->game_play;
    history_ = reply.round->history;
    // The server's round stood where the reply says at some moment after the request, so it has run on since by no more
    // than the time since the request. A clock within those bounds is as right as the reply can tell and goes on as it
    // is; one outside them goes to the nearer bound.
    // Reckoned in moments, not whole seconds, so that a clock moved up to the lower bound ends less than a second
    // later than any earlier reply allows, whose `time` counted whole seconds.
    const Moment reported_end = visit_.time.now() + std::chrono::seconds(reply.round->seconds_left);
    const Moment end = std::clamp(clock_.end(), reported_end - since_asked, reported_end);
    if (end != clock_.end())
        time_remaining_ = clock_.end_at(end);

    // With the closing step jumped over, nothing else would forget the last result or end an open betting.
    const bool skips_closing = time_remaining_ <= RoundProfile::closes_at;
    // A slow reply may find chips on the board that were never sent and that its credit cannot cover.
    const auto unsent = [this] { return stakes_sent_ ? 0 : table_.betting.stakes().total(); };
    if (table_.betting.is_open() && (skips_closing || unsent() > reply.credit))
        clear_board();
    if (skips_closing) {
        ++progress_.closings;
        outcome_.reset();
        if (table_.betting.is_open())
            close_betting();
    }
    // The credit knows of the stakes on the board if their bet went before the start was asked. Requests need not reach
    // the server in the order sent, so of a bet sent since, the table cannot tell whether the server booked it before
    // or after it answered. Such stakes come off a credit that covers them, so that the balance never shows points
    // that may be staked already. Stakes that the credit cannot cover are in it: the server takes a bet only from a
    // balance that covers it, and a bet that it refuses takes the player back to the lobby.
    const Points stakes = table_.betting.stakes().total();
    const bool credit_knows_stakes = stakes_sent_ && (progress_.bets_sent == asked.bets_sent || stakes > reply.credit);
    visit_.session.game_balance = subtract_points(reply.credit, credit_knows_stakes ? 0 : stakes);
    if (table_.betting.is_open())
        show_hand_id();
}

void TimedTable::send_stakes()
{
    // The server would play such a bet on the draw that has just been shown.
    if (!is_named())
        return give_stakes_back();
    stakes_sent_ = true;
    visit_.server.send(
        round_bet_request(visit_.session, table_.profile.game_id, table_.betting.stakes(), game_play_),
        read_round_bet_reply,
        [this, bet = ++progress_.bets_sent](bool accepted) { accepted ? acknowledge_bet(bet) : visit_.show_lobby(); },
        [this](Failure) { visit_.show_lobby(); });
}

void TimedTable::clear_board()
{
    table_.betting.clear_all_coins();
    table_.view.total_bets.clear();
}

void TimedTable::give_stakes_back()
{
    clear_board();
    table_.view.info.set_text(no_round_to_bet_on);
    table_.view.game_msg.tell(no_round_to_bet_on);
}

void TimedTable::acknowledge_bet(int bet)
{
    // A reply that outlasts its round must not mark the next round's stakes as confirmed, sent or not.
    if (!stakes_sent_ || bet != progress_.bets_sent)
        return;
    table_.flash(RoundMessage::bet_accepted);
    confirm_button_.set_confirmed(true);
    confirm_button_.set_visible(time_remaining_ > RoundProfile::closes_at);
}

void TimedTable::poll_result()
{
    repeats_left_ = result_repeats;
    ask_result();
}

void TimedTable::ask_result()
{
    const auto on_reply = [this, opening = progress_.openings](const WinReply& reply) {
        // Its balance knows nothing of the chips placed since, and its result is not this round's.
        if (opening != progress_.openings)
            return;
        switch (reply.verdict) {
        case WinReply::Verdict::drawn:
            return store_result(reply);
        case WinReply::Verdict::wait:
            return await_result();
        case WinReply::Verdict::refused:
            return visit_.show_lobby();
        }
    };
    visit_.server.send(win_request(visit_.session, table_.profile.game_id), read_win_reply, on_reply,
                       [this](Failure failure) { failure == Failure::io_error ? fail() : visit_.show_lobby(); });
}

void TimedTable::await_result()
{
    if (repeats_left_ == 0 || table_.has_failed())
        return;
    --repeats_left_;
    win_wait_timer_.once(result_wait, [this] { ask_result(); });
}

// Nothing is drawn yet: the balance would give the result away before the ball does.
void TimedTable::store_result(const WinReply& reply)
{
    visit_.session.game_balance = reply.credit;
    outcome_ = reply.outcome;
    table_.complete_landing_outcome(reply.outcome);
    history_ = reply.history;
    if (table_.betting.stakes().total() > 0)
        table_.record(game_play_, reply.outcome);
}

void TimedTable::fail()
{
    clock_.stop();
    win_wait_timer_.stop();
    confirm_button_.hide();
    table_.fail();
}

} // namespace orvanto::roulette
