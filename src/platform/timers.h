// Timers that can be stopped and started again. Each stops when it is destroyed, and a start replaces the one before.
#pragma once

#include "platform/scheduler.h"

namespace orvanto {

constexpr int frames_per_second = 30;

// The first display frame that begins later than `moment`.
Moment frame_after(Moment moment);

// Runs one task: once, at an interval or on every display frame. The task may stop or restart its own timer.
class Timer {
public:
    explicit Timer(TimeScope& time);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void once_at(Moment due, Task task);
    void once(Duration delay, Task task);
    // Beats that are missed while the app is stalled are dropped, not made up for in a burst.
    void every(Duration interval, Task task);
    void every_frame(Task task);
    // From the first display frame that begins later than `moment`.
    void every_frame_after(Moment moment, Task task);
    // Only from within a beat of its own: the next beat comes at `due`, and the beats go on from there.
    void move_next_beat(Moment due);

    void stop();
    bool is_running() const { return ticket_.has_value(); }

private:
    void repeat_at(Moment due, Duration interval, Task task);

    TimeScope& time_;
    std::optional<Ticket> ticket_;
    Moment next_beat_;
    Duration interval_{};
};

// Counts a round's seconds down without drifting: tick k is due k seconds after the start, and none is ever dropped.
class RoundClock {
public:
    // `on_tick` is given the seconds left, down to 0; `on_end` follows the last tick at once.
    RoundClock(TimeScope& time, std::function<void(int)> on_tick, Task on_end);

    void start(int seconds);
    // Starts from the moment at which the last round was due to end.
    void start_next(int seconds);
    // Moves the end of the running count, which then ticks on the whole seconds before it that are still to come.
    // Returns the seconds left as the countdown shows them until its next tick.
    int end_at(Moment end);
    void stop();

    Moment end() const { return end_; }

private:
    void start_from(Moment start, int seconds);
    void await_tick(int seconds_left);

    TimeScope& time_;
    std::function<void(int)> on_tick_;
    Task on_end_;
    Moment end_;
    Timer timer_;
};

} // namespace orvanto
