// A scheduler on a clock that moves only when it is told to.
#pragma once

#include "platform/timers.h"

#include <algorithm>

namespace orvanto::rig {

class HandClock {
public:
    HandClock() = default;
    HandClock(const HandClock&) = delete;
    HandClock& operator=(const HandClock&) = delete;

    Moment now() const { return now_; }

    // Every task runs at the very moment at which it is due.
    void advance(Duration duration)
    {
        const Moment end = now_ + duration;
        for (auto due = scheduler.next_due(); due && *due <= end; due = scheduler.next_due()) {
            now_ = std::max(now_, *due);
            scheduler.run_due();
        }
        now_ = end;
    }

    void advance_frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            advance(frame_after(now_) - now_);
    }

    // The clock runs on while the app does not.
    void stall(Duration duration) { now_ += duration; }

    Scheduler scheduler{[this] { return now_; }};

private:
    Moment now_;
};

} // namespace orvanto::rig
