// The three concentric digit wheels with their arrow and ornament, and the switch of the wheel zoom.
#pragma once

#include "fun_games/triple_chance/digit_wheels.h"
#include "platform/stage/text.h"
#include "platform/stage/tweens.h"

namespace orvanto::fun::triple {

constexpr QPointF wheel_centre{685, 365};

// The wheels standing on `result` under their arrow, centred on the origin, with a radius of 120.
void paint_wheels(QPainter& painter, int result);

// The rings look the same at every angle, so they stand still and only their digits and studs turn.
class WheelView {
public:
    WheelView(Clip& scene, Tweens& tweens);

    WheelAngles angles() const;
    void turn_to(const WheelAngles& angles);

    void show_arrow(int result);
    void hide_arrow() { arrow_.hide(); }

    void start_spinning();
    void stop_on(int result);

    void enlarge();
    // After a pause in which the result can be read.
    void shrink();

private:
    Tweens& tweens_;
    Clip& base_;
    Clip& face_;
    Clip& backdrop_;
    std::array<Clip*, wheel_count> wheels_;
    Clip& ornament_;
    Clip& arrow_;
    Text& arrow_number_;
    std::array<Text*, wheel_count> arrow_digits_{};
};

// A slide switch made of two clips. The one on frame 2 is its knob; the other is the empty half of its slot.
struct ZoomSwitch {
    ZoomSwitch(Clip& scene, const QRectF& box);

    void show(bool is_on) const;

    Clip& on_half;
    Clip& off_half;
};

} // namespace orvanto::fun::triple
