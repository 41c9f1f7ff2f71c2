#include "roulette_tables/wheel.h"

namespace orvanto::roulette {

Wheel::Wheel(TimeScope& time, WheelView& view)
    : view_(view)
    , frames_(time)
{
    idle();
}

void Wheel::wait(std::function<void(int)> on_turn)
{
    turns_ = 0;
    motion_.start_waiting();
    view_.show_launch(motion_.pose());
    frames_.every_frame([this, on_turn = std::move(on_turn)] {
        const bool has_turned = motion_.wait();
        view_.show(motion_.pose());
        if (has_turned)
            on_turn(++turns_);
    });
}

void Wheel::land(int result, Task on_stop)
{
    motion_.start_landing(result);
    view_.show_launch(motion_.pose());
    on_stop_ = std::move(on_stop);
    frames_.every_frame([this] { land_one_frame(); });
}

void Wheel::finish_landing()
{
    while (on_stop_)
        land_one_frame();
}

void Wheel::halt()
{
    frames_.stop();
    on_stop_ = nullptr;
}

void Wheel::land_one_frame()
{
    const bool has_stopped = motion_.land();
    view_.show(motion_.pose());
    if (!has_stopped)
        return;
    view_.show_small_ball();
    idle();
    std::exchange(on_stop_, nullptr)();
}

void Wheel::idle()
{
    frames_.every_frame([this] {
        motion_.idle();
        view_.show(motion_.pose());
    });
}

} // namespace orvanto::roulette
