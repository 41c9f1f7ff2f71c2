/*
 * Steps the motion by one frame according to the phase and hands the resulting pose to the view.
 * wait and land launch their motion and switch the phase. A landing ends by itself, goes back to
 * idle and runs `on_stop_`, which also marks, while it is set, that a landing is under way.
 */
#include "roulette_tables/wheel.h"

namespace orvanto::roulette {

Wheel::Wheel(TimeScope& time, WheelView& view)
    : view_(view)
    , frames_(time)
{
    run(Phase::idle);
}

void Wheel::wait(std::function<void(int)> on_turn)
{
    turns_ = 0;
    on_turn_ = std::move(on_turn);
    motion_.start_waiting();
    view_.show_launch(motion_.pose());
    run(Phase::waiting);
}

void Wheel::land(int result, Task on_stop)
{
    motion_.start_landing(result);
    view_.show_launch(motion_.pose());
    on_stop_ = std::move(on_stop);
    run(Phase::landing);
}

void Wheel::finish_landing()
{
    // Does nothing unless a landing is under way, as its last frame clears `on_stop_`.
    while (on_stop_)
        land_one_frame();
}

void Wheel::halt()
{
    frames_.stop();
    on_stop_ = nullptr;
}

void Wheel::run(Phase phase)
{
    phase_ = phase;
    if (!frames_.is_running())
        frames_.every_frame([this] { turn_one_frame(); });
}

void Wheel::turn_one_frame()
{
    switch (phase_) {
    case Phase::idle:
        motion_.idle();
        return view_.show(motion_.pose());
    case Phase::waiting: {
        const bool has_turned = motion_.wait();
        view_.show(motion_.pose());
        // Comes after the pose is shown, so that a landing started from `on_turn_` keeps its
        // launch pose on the view.
        if (has_turned)
            on_turn_(++turns_);
        return;
    }
    case Phase::landing:
        return land_one_frame();
    }
}

void Wheel::land_one_frame()
{
    const bool has_stopped = motion_.land();
    view_.show(motion_.pose());
    if (!has_stopped)
        return;
    view_.show_small_ball();
    // Idling is set and `on_stop_` emptied before the call, so the task can start a new motion
    // without having it undone here.
    run(Phase::idle);
    std::exchange(on_stop_, nullptr)();
}

} // namespace orvanto::roulette
