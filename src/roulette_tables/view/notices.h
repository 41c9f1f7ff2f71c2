// What a table tells the player in words. Each starts hidden.
#pragma once

#include "platform/stage/text.h"

namespace orvanto::roulette {

// A banner across the racetrack's infield, through which the pointer passes.
class RoundMessage : public Clip {
public:
    enum Frame { place_bets = 1, wait_for_next_round = 4, bet_accepted = 5 };

    explicit RoundMessage(QString name);

    void tell(Frame message);
};

// Says why a stake was refused. It stands over the wheel, so that staking can go on beside it.
class MessageBox : public Clip {
public:
    MessageBox();

    void tell(const QString& message);
    Clip& ok_button() const { return ok_button_; }

private:
    Text& message_;
    Clip& ok_button_;
};

// Says what ended the visit. It takes every click below the top bar.
class FailurePanel : public Clip {
public:
    FailurePanel(QString name, const Picture& veil, const QString& title, const QString& explanation);
};

} // namespace orvanto::roulette
