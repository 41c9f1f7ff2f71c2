// All in which the three tables differ, apart from what drives their plays.
#pragma once

#include "art/cloth.h"
#include "platform/stage/events.h"
#include "server/number_text.h"

namespace orvanto::roulette {

struct ControlNames {
    // Of the controls that each table has under a name of its own.
    QString prefix;
    // These follow no pattern.
    QString clear_all;
    QString tip = "tip";
    QString rules = "rules";
    QString gamerules = "gamerules";
};

struct TableProfile {
    QString screen;
    QString title;
    QString game_id;
    art::Cloth cloth;
    ControlNames names;
    // The least that a press may leave on a spot other than a straight.
    Points minimum = 2;
    // What stakes a spot or a racetrack cell.
    Pointer stakes_on = Pointer::click;
    bool chips_always_live = false;
};

struct RoundProfile {
    int round_seconds = 0;
    // The end of a round, for which the dial shows. What comes before it belongs to the last round's result.
    int dial_seconds = 0;
    bool prompts_at_opening = false;

    // The steps of a round, by the seconds left.
    int realigns_at() const { return round_seconds - 10; }
    int opens_at() const { return dial_seconds - 1; }
    static constexpr int warns_at = 30;
    static constexpr int closes_at = 10;
    static constexpr int asks_result_at = 5;
};

} // namespace orvanto::roulette
