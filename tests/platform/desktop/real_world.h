// For tests of the real sockets, files and devices, which no hand-driven clock can hurry.
#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>

namespace orvanto {

inline void run_event_loop_for(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done`. The deadline only keeps a broken test from hanging.
[[nodiscard]] inline bool eventually(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        run_event_loop_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name)
        , former_(qgetenv(name))
    {
        qputenv(name_, value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable()
    {
        if (former_.isNull())
            qunsetenv(name_);
        else
            qputenv(name_, former_);
    }

private:
    const char* name_;
    QByteArray former_;
};

} // namespace orvanto
