/*
 * Runs tasks from a map ordered by due moment and then by serial, so its head is what comes next.
 * Each entry is taken out of the map before its task is called, which leaves the task free to add,
 * cancel or close. Meanwhile running_owner_ and again_ carry a wish for another run from
 * again_at() back to run_due().
 */
#include "platform/scheduler.h"

#include <cassert>
#include <utility>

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
        // The extracted node keeps the task alive here, even if the task closes the scope that
        // owns it.
        Queue::node_type entry = queue_.extract(queue_.begin());
        const TimeScope* const outer_owner = std::exchange(running_owner_, entry.mapped().owner);
        // Kept aside because a task may call run_due() itself, and the outer task's wish must
        // survive that.
        const std::optional<Ticket> outer_again = std::exchange(again_, std::nullopt);
        entry.mapped().task();
        running_owner_ = outer_owner;
        if (const std::optional<Ticket> again = std::exchange(again_, outer_again)) {
            entry.key() = *again;
            heed_position(queue_.insert(std::move(entry)).position);
        }
    }
}

Ticket Scheduler::add(const TimeScope& owner, Moment due, Task task)
{
    const Ticket ticket{due, ++last_serial_};
    heed_position(queue_.emplace(ticket, Entry{&owner, std::move(task)}).first);
    return ticket;
}

void Scheduler::heed_position(Queue::const_iterator position) const
{
    if (position == queue_.begin() && earlier_deadline_)
        earlier_deadline_();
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
    // Serials start at 1, so the empty ticket matches no task and can be cancelled without effect.
    return open_ ? scheduler_.add(*this, due, std::move(task)) : Ticket{};
}

Ticket TimeScope::again_at(Moment due)
{
    assert(scheduler_.running_owner_ == this);
    if (!open_)
        return {};
    scheduler_.again_ = Ticket{due, ++scheduler_.last_serial_};
    return *scheduler_.again_;
}

void TimeScope::cancel(Ticket ticket)
{
    scheduler_.queue_.erase(ticket);
    // A running task is not in the queue, so its return is called off here.
    if (scheduler_.again_ == ticket)
        scheduler_.again_.reset();
}

void TimeScope::close()
{
    open_ = false;
    std::erase_if(scheduler_.queue_, [this](const auto& entry) { return entry.second.owner == this; });
    if (scheduler_.running_owner_ == this)
        scheduler_.again_.reset();
}

} // namespace orvanto
