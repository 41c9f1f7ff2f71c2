/*
 * Builds restartable timers on the tickets of a TimeScope, and a countdown on one such timer. A
 * Timer holds at most one ticket, and its scheduled task points back to it, so it cancels that
 * ticket when it is destroyed. Due times are derived from earlier due times, not from when a task
 * happened to run, so lateness does not add up.
 */
#include "platform/timers.h"

#include <cassert>

namespace orvanto {

namespace {

// Rounded down, so that thirty frames fit into a second.
constexpr Duration frame_interval = Duration(1s) / frames_per_second;

} // namespace

Moment frame_after(Moment moment)
{
    // A moment on a frame gives the next one: with an interval of 33, both 66 and 98 give 99.
    return moment - moment.time_since_epoch() % frame_interval + frame_interval;
}

Timer::Timer(TimeScope& time)
    : time_(time)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::once_at(Moment due, Task task)
{
    stop();
    ticket_ = time_.at(due, [this, task = std::move(task)] {
        // Forgotten before the task runs, so that a ticket from a restart within the task is not
        // lost.
        ticket_.reset();
        task();
    });
}

void Timer::once(Duration delay, Task task)
{
    once_at(time_.now() + delay, std::move(task));
}

void Timer::every(Duration interval, Task task)
{
    repeat_at(time_.now() + interval, interval, std::move(task));
}

void Timer::every_frame(Task task)
{
    every_frame_after(time_.now(), std::move(task));
}

void Timer::every_frame_after(Moment moment, Task task)
{
    repeat_at(frame_after(moment), frame_interval, std::move(task));
}

void Timer::stop()
{
    if (ticket_)
        time_.cancel(*ticket_);
    ticket_.reset();
}

void Timer::repeat_at(Moment due, Duration interval, Task task)
{
    stop();
    next_beat_ = due;
    interval_ = interval;
    // The same task comes back each time, so that arming the next beat allocates nothing.
    ticket_ = time_.at(due, [this, task = std::move(task)] {
        // With an interval of 10, a beat due at 100 that runs at 125 has missed 2, and the next
        // comes at 130. It is armed before the task, which can then stop or move it.
        const auto beats_missed = (time_.now() - next_beat_) / interval_;
        next_beat_ += (beats_missed + 1) * interval_;
        ticket_ = time_.again_at(next_beat_);
        task();
    });
}

void Timer::move_next_beat(Moment due)
{
    next_beat_ = due;
    ticket_ = time_.again_at(due);
}

RoundClock::RoundClock(TimeScope& time, std::function<void(int)> on_tick, Task on_end)
    : time_(time)
    , on_tick_(std::move(on_tick))
    , on_end_(std::move(on_end))
    , timer_(time)
{
}

void RoundClock::start(int seconds)
{
    start_from(time_.now(), seconds);
}

void RoundClock::start_next(int seconds)
{
    start_from(end_, seconds);
}

int RoundClock::end_at(Moment end)
{
    end_ = end;
    // Rounded up: with 2.4 seconds left this returns 3, and the tick for 2 comes in 0.4 seconds.
    const auto seconds_left = static_cast<int>(std::chrono::ceil<std::chrono::seconds>(end_ - time_.now()).count());
    assert(seconds_left > 0);
    await_tick(seconds_left - 1);
    return seconds_left;
}

void RoundClock::stop()
{
    timer_.stop();
}

void RoundClock::start_from(Moment start, int seconds)
{
    assert(seconds > 0);
    end_ = start + std::chrono::seconds(seconds);
    await_tick(seconds - 1);
}

void RoundClock::await_tick(int seconds_left)
{
    // Each due time is counted back from end_: start(3) ticks 2, 1 and 0 after 1, 2 and 3 seconds.
    timer_.once_at(end_ - std::chrono::seconds(seconds_left), [this, seconds_left] {
        // What follows is scheduled first, so that a tick can call it off by stopping or restarting the clock.
        if (seconds_left > 0)
            await_tick(seconds_left - 1);
        else
            timer_.once_at(end_, on_end_);
        on_tick_(seconds_left);
    });
}

} // namespace orvanto
