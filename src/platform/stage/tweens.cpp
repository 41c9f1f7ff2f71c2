#include "platform/stage/tweens.h"

#include <algorithm>

namespace orvanto {

namespace {

double ease_out(double progress)
{
    return progress * (2 - progress);
}

// Written so that a share of 1 gives `to` exactly.
template <class Value>
Value between(const Value& from, const Value& to, double share)
{
    return from * (1 - share) + to * share;
}

} // namespace

Tweens::Tweens(TimeScope& time)
    : time_(time)
{
}

void Tweens::start(Clip& clip, Tween tween)
{
    Motion& motion = motions_.try_emplace(&clip, time_).first->second;
    motion.clip = clip.weak_from_this();
    motion.start = time_.now() + tween.delay;
    motion.start_position = clip.position();
    motion.start_scale = clip.scale();
    motion.tween = std::move(tween);
    // Armed once for the whole tween, so that the steps on its way allocate nothing.
    motion.timer.every_frame_after(motion.start, [this, key = &clip] { step(key); });
}

void Tweens::kill(const Clip& clip)
{
    motions_.erase(&clip);
}

void Tweens::step(const Clip* key)
{
    Motion& motion = motions_.at(key);
    const auto clip = motion.clip.lock();
    if (!clip) {
        motions_.erase(key);
        return;
    }

    const Tween& tween = motion.tween;
    const Moment now = time_.now();
    const Moment end = motion.start + tween.duration;
    const double share = now >= end ? 1 : ease_out(std::chrono::duration<double>(now - motion.start) / tween.duration);
    if (tween.position)
        clip->set_position(between(motion.start_position, *tween.position, share));
    if (tween.scale)
        clip->set_scale(between(motion.start_scale, *tween.scale, share));

    if (now < end) {
        // The last step comes at the end itself, not at the frame after it.
        if (frame_after(now) > end)
            motion.timer.move_next_beat(end);
        return;
    }
    const Task on_done = tween.on_done;
    motions_.erase(key);
    if (on_done)
        on_done();
}

} // namespace orvanto
