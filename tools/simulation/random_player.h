// A player who presses, holds, slides off, types, leaves and comes back, anywhere and at any time.
#pragma once

#include "tools/rig/practice_rig.h"
#include "tools/simulation/dice.h"

namespace orvanto::simulation {

class RandomPlayer {
public:
    RandomPlayer(rig::PracticeRig& rig, Dice& dice);

    // Does one thing, which takes no time, and returns how long the player then does nothing.
    // A press or a key stays down until a later act.
    Duration act();
    void let_go();
    // Controls that the player never aims at, although a press anywhere may still land on one.
    void keep_off(QStringList controls) { kept_off_ = std::move(controls); }

private:
    void use_pointer();
    void use_keys();
    void fill_in_form();
    QPointF somewhere();

    rig::PracticeRig& rig_;
    Dice& dice_;
    std::optional<QPointF> pressed_at_;
    std::optional<KeyEvent> key_held_;
    QStringList kept_off_;
};

} // namespace orvanto::simulation
