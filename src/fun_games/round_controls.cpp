/*
 * Shows the round's messages, balance and chosen chip on the clips that the screens hand over, and
 * lays out rows of chips. The free functions prepare what is shown: the countdown's text and the
 * history slots that have something in them.
 */
#include "fun_games/round_controls.h"

#include "art/chip.h"

namespace orvanto::fun {

void RoundControls::say(const QString& text) const
{
    // An empty text leaves the present message standing, so clearing it takes a call on `info`
    // itself.
    if (!text.isEmpty())
        info.set_text(text);
}

void RoundControls::show_balance(Points points) const
{
    balance.set_text(two_decimals(points));
}

void RoundControls::show_chosen_chip(int value) const
{
    // A value that matches none of the chips sets them all back to frame 1.
    for (const ChipControl& chip : chips)
        chip.clip->go_to_and_stop(chip.value == value ? 2 : 1);
}

std::vector<ChipControl> add_chips(Clip& parent, const QString& prefix, std::span<const int> values, const ChipRow& row)
{
    std::vector<ChipControl> chips;
    QPointF centre = row.first_centre;
    for (const int value : values) {
        chips.push_back(
            {value, &parent.add<art::ChipButton>(prefix + QString::number(value), centre, value, row.radius)});
        // From a first centre at x 100 with a pitch of 50, three chips stand at 100, 150 and 200.
        centre.rx() += row.pitch;
    }
    return chips;
}

QString countdown_text(int seconds_left)
{
    return "0 : " + QString::number(seconds_left);
}

std::vector<std::size_t> slots_with_entry(const History& history, std::size_t slot_count)
{
    std::vector<std::size_t> filled;
    // With three entries, the second of them empty, and five slots, the answer is 0 and 2.
    for (std::size_t slot = 0; slot < std::min(history.size(), slot_count); ++slot) {
        if (!history[slot].text.isEmpty())
            filled.push_back(slot);
    }
    return filled;
}

} // namespace orvanto::fun
