// Runs a table's wheels on the display's frames. One motion runs at a time, and each replaces the one before.
#pragma once

#include "platform/timers.h"
#include "roulette_tables/view/wheel_view.h"

namespace orvanto::roulette {

class Wheel {
public:
    // It starts idle.
    Wheel(TimeScope& time, WheelView& view);

    // Spins at full speed. `on_turn` is told after each full turn how many there have been.
    void wait(std::function<void(int)> on_turn);
    // Stops the ball in the pocket of `result`, runs `on_stop` and idles again.
    void land(int result, Task on_stop);
    // Brings a landing that is under way to its end at once.
    void finish_landing();
    void halt();

private:
    enum class Phase { idle, waiting, landing };

    // The frames are armed once and run on from one motion into the next, so that running them allocates nothing.
    void run(Phase phase);
    void turn_one_frame();
    void land_one_frame();

    WheelView& view_;
    WheelMotion motion_;
    Timer frames_;
    Phase phase_ = Phase::idle;
    int turns_ = 0;
    std::function<void(int)> on_turn_; // while waiting
    Task on_stop_;                     // while the ball is landing
};

} // namespace orvanto::roulette
