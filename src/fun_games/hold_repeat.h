// Stakes again and again for as long as a spot is held.
#pragma once

#include "app/visit.h"

namespace orvanto::fun {

// It takes the scene's `press_end`, so that every end of a press, anywhere, and a lost focus end the hold.
class HoldRepeat {
public:
    static constexpr Duration usual_interval = 150ms;

    explicit HoldRepeat(Visit& visit, Duration interval = usual_interval)
        : timer_(visit.time)
        , interval_(interval)
    {
        visit.scene().on(Pointer::press_end, [this] { stop(); });
    }

    // The first beat comes one interval from now. A hold that is still running ends.
    void start(Task beat) { timer_.every(interval_, std::move(beat)); }
    void stop() { timer_.stop(); }

private:
    Timer timer_;
    Duration interval_;
};

} // namespace orvanto::fun
