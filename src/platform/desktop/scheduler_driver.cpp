#include "platform/desktop/scheduler_driver.h"

#include <algorithm>

namespace orvanto {

Moment monotonic_now()
{
    return std::chrono::steady_clock::now();
}

SchedulerDriver::SchedulerDriver(Scheduler& scheduler)
    : scheduler_(scheduler)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] {
        scheduler_.run_due();
        sleep_until_next_due();
    });
    scheduler_.on_earlier_deadline([this] { sleep_until_next_due(); });
    sleep_until_next_due();
}

SchedulerDriver::~SchedulerDriver()
{
    scheduler_.on_earlier_deadline({});
}

void SchedulerDriver::sleep_until_next_due()
{
    // The wait is rounded up: a timer that fired a fraction early would find nothing due, and spin.
    if (const std::optional<Moment> due = scheduler_.next_due())
        timer_.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(*due - scheduler_.now()), 0ms));
    else
        timer_.stop();
}

} // namespace orvanto
