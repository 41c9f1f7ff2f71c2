// The simulation's only source of chance. A seed gives the same throws with any compiler and library.
#pragma once

#include "platform/scheduler.h"

#include <random>

namespace orvanto::simulation {

class Dice {
public:
    explicit Dice(std::uint64_t seed)
        : engine_(seed)
    {
    }

    int below(std::int64_t limit) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(limit)); }
    bool one_in(int throws) { return below(throws) == 0; }
    Duration up_to(std::chrono::milliseconds longest) { return std::chrono::milliseconds(below(longest.count() + 1)); }

    template <class Items>
    const auto& pick(const Items& items)
    {
        return *std::next(std::begin(items), below(std::ssize(items)));
    }

private:
    std::mt19937_64 engine_;
};

} // namespace orvanto::simulation
