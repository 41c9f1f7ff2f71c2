// The one queue on which everything timed runs, and the scopes that own what is put on it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace orvanto {

using namespace std::chrono_literals;

using Duration = std::chrono::nanoseconds;
using Moment = std::chrono::time_point<std::chrono::steady_clock, Duration>;
using Task = std::function<void()>;

class TimeScope;

// Names one scheduled task. Tasks that are due together run in the order in which they were scheduled.
struct Ticket {
    Moment due;
    std::uint64_t serial = 0;

    bool operator<(const Ticket& other) const { return due != other.due ? due < other.due : serial < other.serial; }
    bool operator==(const Ticket& other) const = default;
};

// Has no thread and no clock of its own: whoever drives it waits until next_due() and calls run_due().
class Scheduler {
public:
    explicit Scheduler(std::function<Moment()> clock);

    Moment now() const { return clock_(); }
    std::optional<Moment> next_due() const;
    void run_due();

    // Tells the driver that a task has gone to the head of the queue.
    void on_earlier_deadline(Task handler) { earlier_deadline_ = std::move(handler); }

private:
    friend class TimeScope;

    struct Entry {
        const TimeScope* owner;
        Task task;
    };

    using Queue = std::map<Ticket, Entry>;

    Ticket add(const TimeScope& owner, Moment due, Task task);
    void heed_position(Queue::const_iterator position) const;

    std::function<Moment()> clock_;
    Task earlier_deadline_;
    Queue queue_;
    std::uint64_t last_serial_ = 0;
    // The owner of the task that is running, and where that task is to run again, if anywhere.
    const TimeScope* running_owner_ = nullptr;
    std::optional<Ticket> again_;
};

// Owns tasks. Once it is closed none of them runs, and new ones are ignored.
class TimeScope {
public:
    explicit TimeScope(Scheduler& scheduler);
    TimeScope(const TimeScope&) = delete;
    TimeScope& operator=(const TimeScope&) = delete;
    ~TimeScope();

    Moment now() const { return scheduler_.now(); }

    Ticket at(Moment due, Task task);
    Ticket after(Duration delay, Task task) { return at(now() + delay, std::move(task)); }
    // Called from one of this scope's tasks while it runs: that same task is to run once more at `due`. It keeps its
    // place in memory, so that bringing a task back on every frame allocates nothing.
    Ticket again_at(Moment due);
    void cancel(Ticket ticket);
    void close();

private:
    Scheduler& scheduler_;
    bool open_ = true;
};

} // namespace orvanto
