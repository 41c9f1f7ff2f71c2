// The roulette spin's run of spins that start by themselves.
#pragma once

#include <algorithm>

namespace orvanto::roulette {

// With the tick on, a count of N gives N spins in all. Whenever the count comes down to 0 the tick goes off.
class AutoSpin {
public:
    static constexpr int longest_run = 10;

    int count() const { return count_; }
    bool is_ticked() const { return ticked_; }
    bool continues() const { return ticked_ && count_ > 0; }

    void toggle() { ticked_ = !ticked_; }
    void increase() { set_count(count_ + 1); }
    void decrease() { set_count(count_ - 1); }
    void stop() { set_count(0); }

private:
    void set_count(int count)
    {
        count_ = std::clamp(count, 0, longest_run);
        ticked_ = ticked_ && count_ > 0;
    }

    int count_ = 0;
    bool ticked_ = false;
};

} // namespace orvanto::roulette
