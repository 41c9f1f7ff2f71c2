// Asks for a round's result until the server has drawn it.
#pragma once

#include "app/visit.h"
#include "fun_games/round_calls.h"

namespace orvanto::fun {

class ResultPoll {
public:
    using ResultHandler = std::function<void(const RoundResult&)>;

    // `no_result` runs when a poll ends with neither a result nor a request left to send, `give_up` when the game has
    // to be left.
    ResultPoll(Visit& visit, const RoundProfile& profile, ResultHandler on_result, Task no_result, Task give_up);

    // A poll brings at most one result, and ends the one before: a reply still on its way is dropped.
    void start();
    void stop();
    // All the result requests that have gone out, of every poll.
    int requests_sent() const { return requests_sent_; }

private:
    void ask(int sends_left);
    void complete(const WinReply& reply);
    void fail(Failure failure, int sends_left);

    Visit& visit_;
    const RoundProfile& profile_;
    ResultHandler on_result_;
    Task no_result_;
    Task give_up_;
    Timer win_wait_;
    int series_ = 0;
    int requests_sent_ = 0;
};

} // namespace orvanto::fun
