// The strip of the last results.
#pragma once

#include "platform/stage/text.h"
#include "server/reply.h"

#include <array>

namespace orvanto::roulette {

class NumberStrip : public Clip {
public:
    static constexpr std::size_t slot_count = 13;

    explicit NumberStrip(QString name);

    // Slot i shows entry i, and entries beyond the slots are left out.
    void display(const History& history);

private:
    struct Slot {
        Clip* token = nullptr;
        // In the order of PocketColour.
        std::array<Text*, 3> fields{};
    };

    std::array<Slot, slot_count> slots_;
};

} // namespace orvanto::roulette
