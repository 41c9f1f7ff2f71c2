#include "platform/scheduler.h"

namespace orvanto {

Scheduler::Scheduler(std::function<Moment()> clock)
    : clock_(std::move(clock))
{
}

std::optional<Moment> Scheduler::next_due() const
{
    if (queue_.empty())
        return std::nullopt;
    return queue_.begin()->first.due;
}

void Scheduler::run_due()
{
    // The clock is read once, so that slow tasks cannot keep input and painting waiting for ever.
    const Moment limit = now();
    while (!queue_.empty() && queue_.begin()->first.due <= limit) {
        const auto entry = queue_.extract(queue_.begin());
        entry.mapped().task();
    }
}

Ticket Scheduler::add(const TimeScope& owner, Moment due, Task task)
{
    const Ticket ticket{due, ++last_serial_};
    const auto position = queue_.emplace(ticket, Entry{&owner, std::move(task)}).first;
    if (position == queue_.begin() && earlier_deadline_)
        earlier_deadline_();
    return ticket;
}

TimeScope::TimeScope(Scheduler& scheduler)
    : scheduler_(scheduler)
{
}

TimeScope::~TimeScope()
{
    close();
}

Ticket TimeScope::at(Moment due, Task task)
{
    return open_ ? scheduler_.add(*this, due, std::move(task)) : Ticket{};
}

void TimeScope::cancel(Ticket ticket)
{
    scheduler_.queue_.erase(ticket);
}

void TimeScope::close()
{
    open_ = false;
    std::erase_if(scheduler_.queue_, [this](const auto& entry) { return entry.second.owner == this; });
}

} // namespace orvanto
