// Moves and scales clips over time, easing out.
#pragma once

#include "platform/stage/clip.h"
#include "platform/timers.h"

namespace orvanto {

// What is left out stays as it is.
struct Tween {
    std::optional<QPointF> position;
    std::optional<QSizeF> scale;
    Duration duration{};
    Duration delay{};
    Task on_done;
};

class Tweens {
public:
    explicit Tweens(TimeScope& time);

    // A clip follows one tween at a time: this kills the one before.
    void start(Clip& clip, Tween tween);
    // The clip stays where it is, and the tween's `on_done` never runs.
    void kill(const Clip& clip);

private:
    struct Motion {
        explicit Motion(TimeScope& time)
            : timer(time)
        {
        }

        Timer timer;
        std::weak_ptr<Clip> clip;
        Tween tween;
        Moment start;
        QPointF start_position;
        QSizeF start_scale;
    };

    void step(const Clip* key);

    TimeScope& time_;
    std::map<const Clip*, Motion> motions_;
};

} // namespace orvanto
