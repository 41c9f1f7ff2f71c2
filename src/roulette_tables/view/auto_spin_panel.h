// The roulette spin's panel for a run of spins: its count and its tick box.
#pragma once

#include "platform/stage/text.h"
#include "roulette_tables/view/buttons.h"

namespace orvanto::roulette {

class AutoSpinPanel : public Clip {
public:
    AutoSpinPanel();

    // Frame 1 of the tick box is off, frame 2 on.
    void show_tick(bool on) { tic.go_to_and_stop(on ? 2 : 1); }
    // While it is not live, the pointer passes through it.
    void set_live(bool live);

    Text& count;
    DimmingButton& minus_button;
    DimmingButton& plus_button;
    Clip& tic;
};

} // namespace orvanto::roulette
