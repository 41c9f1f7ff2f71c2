// Collects a win from the server, and meanwhile counts it into the balance on the screen.
#pragma once

#include "app/visit.h"
#include "fun_games/round_calls.h"
#include "fun_games/round_controls.h"

namespace orvanto::fun {

// The count-up and the request run side by side: neither waits for the other.
class Take {
public:
    struct Outcomes {
        // Each send, the first and every one after a failure: the reply that comes answers the last of them.
        Task sent;
        // Returns whether the server had the win to take: a reply can come before it has booked it.
        std::function<bool(const TakeReply&)> taken;
        Task still_untaken; // the screen is as it was before the press
        Task give_up;       // the game has to be left
    };

    Take(Visit& visit, const RoundProfile& profile, const RoundControls& controls, Outcomes outcomes);

    bool is_in_flight() const { return in_flight_; }
    void start(Points won_amount);
    // Cuts the count-up short, for when the balance has moved on and its figures would be stale.
    void skip_count_up();

private:
    void count_up(Points balance);
    void send(int sends_left);
    void complete(const TakeReply& reply);
    void fail(Failure failure, int sends_left);
    void undo();

    Visit& visit_;
    const RoundProfile& profile_;
    const RoundControls& controls_;
    Outcomes outcomes_;
    Timer count_up_timer_;
    int steps_counted_ = 0;
    Points won_amount_ = 0;
    QString info_before_;
    QString info_at_press_;
    bool in_flight_ = false;
};

} // namespace orvanto::fun
