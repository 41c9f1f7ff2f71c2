// The services of the operating system that the app calls on.
#pragma once

#include <QString>

#include <cstdint>

namespace orvanto {

class System {
public:
    virtual ~System() = default;

    // Both hold for the rest of the run, and asking again changes nothing.
    virtual void fit_screen() = 0;
    virtual void keep_awake() = 0;

    virtual void open_url(const QString& url) = 0;
    virtual void exit() = 0;

    virtual std::int64_t epoch_ms() = 0;
    // Uniform in [0, 1).
    virtual double random() = 0;
};

} // namespace orvanto
