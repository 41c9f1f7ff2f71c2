#include "fun_games/round_controls.h"

namespace orvanto::fun {

void RoundControls::say(const QString& text) const
{
    if (!text.isEmpty())
        info.set_text(text);
}

void RoundControls::show_balance(Points points) const
{
    balance.set_text(two_decimals(points));
}

void RoundControls::show_chosen_chip(int value) const
{
    for (const ChipControl& chip : chips)
        chip.clip->go_to_and_stop(chip.value == value ? 2 : 1);
}

std::vector<std::size_t> slots_with_entry(const History& history, std::size_t slot_count)
{
    std::vector<std::size_t> filled;
    for (std::size_t slot = 0; slot < std::min(history.size(), slot_count); ++slot) {
        if (!history[slot].text.isEmpty())
            filled.push_back(slot);
    }
    return filled;
}

} // namespace orvanto::fun
