// The controls that every fun game has, under names and in places of its own.
#pragma once

#include "art/button.h"
#include "art/gift_box.h"
#include "server/number_text.h"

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

} // namespace orvanto::fun
