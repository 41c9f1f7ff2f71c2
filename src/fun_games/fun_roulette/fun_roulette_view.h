// The fun roulette's controls, in their normal layout and in the one with the big table.
#pragma once

#include "fun_games/roulette/roulette_screen.h"

namespace orvanto::fun {

// The clips belong to the scene, so a copy works the same controls.
class FunRouletteView {
public:
    static constexpr Duration zoom_time = 500ms;

    // It starts in the normal layout, with zoom mode shown as on.
    FunRouletteView(Clip& scene, Tweens& tweens);

    void show_seconds(int seconds_left) const;
    // A slot for which there is no entry stays as it is.
    void show_history(const History& history) const;
    void mark_result(int result) const;
    void hide_result() const;

    void show_zoom_mode(bool on) const { zoom_toggle.go_to_and_stop(on ? 1 : 2); }
    bool is_table_big() const { return is_table_big_; }
    // The big table leaves no room for the wheel.
    void show_big_layout();
    void show_normal_layout();

    void grow_wheel() const;
    void shrink_wheel() const;
    // At once, whatever its size.
    void show_small_wheel() const;
    void start_diamond() const { diamond_.play(); }
    void stop_diamond() const { diamond_.stop(); }

    const RouletteControls controls;
    Clip& cancel_one;
    Clip& cancel_all;
    Clip& zoom_toggle;
    Clip& previous_bet;

private:
    void move_controls();
    void set_wheel_visible(bool visible) const;

    Tweens& tweens_;
    Clip& title_;
    Clip& pedestal_;
    Clip& container_;
    Clip& wheel_bg_;
    Clip& diamond_;
    Clip& tip_;
    Clip& tip_0_;
    Text& time_;
    std::vector<Text*> history_;
    bool is_table_big_ = false;
    QSizeF chip_scale_{1, 1};
};

} // namespace orvanto::fun
