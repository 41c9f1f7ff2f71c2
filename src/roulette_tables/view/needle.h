// A timed table's countdown.
#pragma once

#include "platform/stage/text.h"
#include "roulette_tables/profile.h"

namespace orvanto::roulette {

// What lies on the cloth in the countdown's column: its empty socket, and a plaque of the limits on a number.
Picture needle_ground();

// It starts hidden.
class Needle : public Clip {
public:
    explicit Needle(const RoundProfile& round);

    // It shows only for as many seconds as its dial has.
    void display(int seconds_left);
    void put_away();

private:
    int dial_seconds_;
    Clip& dial_;
    Text& seconds_;
};

} // namespace orvanto::roulette
