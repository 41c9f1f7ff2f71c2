// The controls that every fun game has, under names and in places of its own, and what their views have in common.
#pragma once

#include "art/button.h"
#include "art/gift_box.h"
#include "server/reply.h"

#include <span>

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

// One wording for a button, in whichever game it stands. The info line calls the previous bet's button by this name.
namespace button_text {

constexpr auto bet_ok = "BET OK";
constexpr auto take = "TAKE";
constexpr auto exit = "EXIT";
constexpr auto previous_bet = "PREV BET";
constexpr auto cancel_last = "CANCEL LAST";
constexpr auto cancel_all = "CANCEL ALL";
constexpr auto racetrack = "RACETRACK";

} // namespace button_text

struct ChipRow {
    QPointF first_centre;
    double pitch;
    double radius;
};

// Each chip is named `prefix` and its value.
std::vector<ChipControl> add_chips(Clip& parent, const QString& prefix, std::span<const int> values,
                                   const ChipRow& row);

// "0 : 7". A lengthened round's extra seconds make no minute.
QString countdown_text(int seconds_left);

// Those of `slot_count` slots for which `history` has an entry. The others keep what they show.
std::vector<std::size_t> slots_with_entry(const History& history, std::size_t slot_count);

} // namespace orvanto::fun
