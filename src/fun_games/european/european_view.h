// The European fun roulette's controls, and its picture in the lobby.
#pragma once

#include "fun_games/roulette/roulette_screen.h"

namespace orvanto::fun {

// The clips belong to the scene, so a copy works the same controls.
class EuropeanView {
public:
    explicit EuropeanView(Clip& scene);

    void show_seconds(int seconds_left) const;
    // A chip for which there is no entry stays as it is.
    void show_history(const History& history) const;

    const RouletteControls controls;
    Clip& centre;
    art::LitButton& previous_bet;

private:
    struct HistoryChip {
        Clip& chip;
        Text& number;
    };

    static std::vector<HistoryChip> add_history(Clip& parent);

    const std::vector<HistoryChip> history_;
    Clip& dial_;
    Clip& sweep_;
    Text& seconds_;
};

void paint_european_tile(QPainter& painter);

} // namespace orvanto::fun
