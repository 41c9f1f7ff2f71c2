// Shows one scene, a tree of clips: plays its clips and turns raw input into events on its controls.
#pragma once

#include "platform/stage/clip.h"
#include "platform/timers.h"

namespace orvanto {

class TextInput;

constexpr QRectF stage_rect{0, 0, 1366, 768};

class Stage {
public:
    explicit Stage(Scheduler& scheduler);
    ~Stage();

    // Nothing of the scene before hears another event, not even the rest of the one that is running. Nor does the new
    // one hear the second half of a double click that began on the old.
    void set_scene(std::shared_ptr<Clip> scene);
    Clip& scene() const { return *scene_; }
    // Runs whenever the scene may look different.
    void on_change(Task handler) { change_ = std::move(handler); }

    // Points are in stage units.
    void move_pointer(QPointF point);
    void press(QPointF point);
    void release(QPointF point);
    void secondary_press(QPointF point);
    void leave();
    // A lost focus or a cancelled touch: the press ends without a release or a click.
    void cancel_press();
    Qt::CursorShape cursor() const;

    void key_down(const KeyEvent& event);
    void key_up(const KeyEvent& event);
    // The input that takes what is typed, while it is shown. Keys reach the scene whichever it is.
    TextInput* focus() const;
    void set_focus(TextInput* input);

private:
    friend class Clip;

    struct Press {
        QPointF point;
        Moment moment;

        bool doubles(const Press& first) const;
    };

    void look_changed() const;
    // Clips came, went, or began or ceased to play or be visible.
    void cast_changed();
    void advance_playing_clips();

    template <class Deliver>
    void rise_from(const std::shared_ptr<Clip>& target, const Deliver& deliver);
    void send(const std::shared_ptr<Clip>& target, Pointer event);
    void send_key(Clip::KeyHandler Clip::*hook, const KeyEvent& event);
    void hover(const std::shared_ptr<Clip>& target);
    void move_focus(bool backwards);

    std::shared_ptr<Clip> scene_;
    Task change_;

    TimeScope time_;
    Timer playback_;
    // Both keep their room from frame to frame, so that moving the playing clips on allocates nothing.
    std::vector<std::weak_ptr<Clip>> playing_;
    bool knows_playing_ = false; // not after a change of cast
    std::vector<std::weak_ptr<Clip>> advancing_;

    QPointF pointer_;
    std::optional<Press> last_press_;
    std::optional<Press> last_press_of_old_scene_;
    std::weak_ptr<Clip> hovered_;
    std::weak_ptr<Clip> pressed_;
    std::weak_ptr<TextInput> focus_;
};

// Calls `visit` with `clip` and everything visible within it, back to front.
void for_each_visible(Clip& clip, const std::function<void(Clip&)>& visit);

} // namespace orvanto
