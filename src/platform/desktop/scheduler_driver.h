// Runs a scheduler from the Qt event loop, sleeping from one deadline to the next.
#pragma once

#include "platform/scheduler.h"

#include <QTimer>

namespace orvanto {

// The real clock for a scheduler. Setting the date or the time does not move it.
Moment monotonic_now();

class SchedulerDriver {
public:
    explicit SchedulerDriver(Scheduler& scheduler);
    ~SchedulerDriver();

private:
    void sleep_until_next_due();

    Scheduler& scheduler_;
    QTimer timer_;
};

} // namespace orvanto
