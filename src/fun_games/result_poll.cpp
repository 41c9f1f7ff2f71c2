/*
 * Runs one chain of requests at a time: ask sends, complete or fail looks at the outcome, and the
 * chain either goes on with another ask or ends in one of three callbacks. `series_` numbers the
 * chains, and a reply that carries an older number does nothing.
 */
#include "fun_games/result_poll.h"

namespace orvanto::fun {

namespace {

// Sends in a row that may fail. Every "wait" renews the budget.
constexpr int win_value_count = 5;
constexpr Duration wait_before_asking_again = 1000ms;

} // namespace

ResultPoll::ResultPoll(Visit& visit, const RoundProfile& profile, ResultHandler on_result, Task no_result, Task give_up)
    : visit_(visit)
    , profile_(profile)
    , on_result_(std::move(on_result))
    , no_result_(std::move(no_result))
    , give_up_(std::move(give_up))
    , win_wait_(visit.time)
{
}

void ResultPoll::start()
{
    stop();
    ask(win_value_count);
}

void ResultPoll::stop()
{
    // Replies still on their way now carry an old number. The timer needs its own stop, since its
    // task does not compare numbers.
    ++series_;
    win_wait_.stop();
}

void ResultPoll::ask(int sends_left)
{
    ++requests_sent_;
    visit_.server.send(
        win_call(profile_, visit_.session), [this](const Reply& reply) { return read_win(profile_, reply); },
        [this, series = series_](const WinReply& reply) {
            if (series == series_)
                complete(reply);
        },
        [this, series = series_, sends_left](Failure failure) {
            if (series == series_)
                fail(failure, sends_left - 1);
        });
}

void ResultPoll::complete(const WinReply& reply)
{
    switch (reply.verdict) {
    case WinReply::Verdict::drawn:
        return on_result_(reply.result);
    case WinReply::Verdict::wait:
        return win_wait_.once(wait_before_asking_again, [this] { ask(win_value_count); });
    case WinReply::Verdict::fatal:
        return give_up_();
    case WinReply::Verdict::ignored:
        return no_result_();
    }
}

void ResultPoll::fail(Failure failure, int sends_left)
{
    // `sends_left` already excludes the send that failed: after the first of 5 it arrives as 4,
    // and the fifth failure in a row arrives as 0 and gives up. An unreadable reply is not asked
    // for again.
    if (failure != Failure::unreadable && sends_left > 0)
        ask(sends_left);
    else if (failure != Failure::unreadable || !profile_.ignores_unreadable_replies)
        give_up_();
    else
        no_result_();
}

} // namespace orvanto::fun
