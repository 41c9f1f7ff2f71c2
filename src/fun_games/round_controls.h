// The controls that every fun game has, under names and in places of its own, and what their views have in common.
#pragma once

#include "art/button.h"
#include "art/gift_box.h"
#include "server/reply.h"

namespace orvanto::fun {

struct ChipControl {
    int value;
    Clip* clip; // frame 1 normal, frame 2 chosen
};

struct RoundControls {
    Text& info;
    Text& balance;
    Text& total_bet;
    Text& total_won;
    art::LitButton& bet_ok;
    art::LitButton& take;
    Clip& exit;
    std::vector<ChipControl> chips; // the first is chosen at entry
    art::GiftBox* gift_box = nullptr;
    Clip* time_blink = nullptr;

    // An empty text leaves the info line as it is.
    void say(const QString& text) const;
    void show_balance(Points points) const;
    void show_chosen_chip(int value) const;
};

// Those of `slot_count` slots for which `history` has an entry. The others keep what they show.
std::vector<std::size_t> slots_with_entry(const History& history, std::size_t slot_count);

} // namespace orvanto::fun
