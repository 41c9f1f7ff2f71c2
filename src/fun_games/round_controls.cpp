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

} // namespace orvanto::fun
