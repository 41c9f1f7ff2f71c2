// The fun target's screen and its picture in the lobby.
#pragma once

#include "fun_games/fun_target/marquee.h"
#include "fun_games/fun_target/rules.h"
#include "fun_games/fun_target/spot_view.h"
#include "fun_games/fun_target/wheel_view.h"
#include "fun_games/round_controls.h"
#include "platform/stage/text_input.h"

namespace orvanto::fun::target {

struct TargetView {
    Marquee& marquee;
    WheelView wheel;
    std::vector<SpotView> spots;
    RoundControls controls;
    Text& countdown;
    std::vector<Text*> history;
    Clip& previous;
    art::LitButton& cancel_one;
    art::LitButton& cancel_all;
    Clip& amount_box;
    TextInput& amount;

    void show_seconds(int seconds_left) const;
    // Where `results` has no entry, the text stays as it is.
    void show_history(const History& results) const;
    void show_amount_box_over(std::size_t spot) const;
    void put_amount_box_away() const;
};

TargetView build_target_view(Clip& scene);

void paint_tile_picture(QPainter& painter);

} // namespace orvanto::fun::target
