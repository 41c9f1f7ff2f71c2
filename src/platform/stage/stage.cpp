/*
 * Runs one scene at a time: it advances the playing clips frame by frame and turns pointer and key
 * input into events that rise from a clip through its parents to the scene. Pointer input first
 * settles which clip is hovered; a press then remembers that clip, which gets the drags and, if
 * the release finds it hovered again, the click. The hovered, pressed and focused clips are held
 * weakly, because a handler may remove clips or replace the whole scene while an event is still
 * being delivered.
 */
#include "platform/stage/stage.h"

#include "platform/stage/text_input.h"

#include <QLineF>

#include <algorithm>

namespace orvanto {

namespace {

constexpr Duration double_click_time = 400ms;
constexpr double double_click_reach = 10;
// More than any screen plays at once, so that gathering the playing clips again after a change of cast costs the
// frames no allocation.
constexpr std::size_t most_playing = 64;

} // namespace

void for_each_visible(Clip& clip, const std::function<void(Clip&)>& visit)
{
    if (!clip.is_visible())
        return;
    visit(clip);
    for (const auto& child : clip.children())
        for_each_visible(*child, visit);
}

// Both limits are strict: a press 399 ms after the first and 9 units away doubles it, one 400 ms
// after does not.
bool Stage::Press::doubles(const Press& first) const
{
    return moment - first.moment < double_click_time && QLineF(first.point, point).length() < double_click_reach;
}

Stage::Stage(Scheduler& scheduler)
    : scene_(std::make_shared<Clip>())
    , time_(scheduler)
    , playback_(time_)
{
    playing_.reserve(most_playing);
    advancing_.reserve(most_playing);
}

Stage::~Stage()
{
    // The scene is shared and may outlive the stage, so it must not keep a pointer to it.
    scene_->stage_ = nullptr;
}

void Stage::set_scene(std::shared_ptr<Clip> scene)
{
    // The old scene may stay in memory until after the new one is painted, and two screens' pixels are too many.
    scene_->drop_rasters();
    // Detaching the old scene also silences it: rise_from turns away any target whose stage is no
    // longer this one.
    scene_->stage_ = nullptr;
    scene_ = std::move(scene);
    scene_->stage_ = this;
    scene_->set_hit_area(stage_rect);
    // Kept so that the first press on the new scene can be measured against the last one on the
    // old.
    last_press_of_old_scene_ = last_press_;
    hovered_.reset();
    pressed_.reset();
    focus_.reset();
    cast_changed();
}

void Stage::look_changed() const
{
    if (change_)
        change_();
}

void Stage::cast_changed()
{
    // Only marks the list as stale. The next frame gathers it again, so several changes between
    // two frames cost one walk of the tree. The timer is started here because it stops itself once
    // nothing plays.
    playing_.clear();
    knows_playing_ = false;
    if (!playback_.is_running())
        playback_.every_frame([this] { advance_playing_clips(); });
    look_changed();
}

void Stage::advance_playing_clips()
{
    if (!knows_playing_) {
        for_each_visible(*scene_, [this](Clip& clip) {
            if (clip.is_playing())
                playing_.push_back(clip.weak_from_this());
        });
        knows_playing_ = true;
    }
    // A clip's next frame may change the cast, and with it the list.
    advancing_.assign(playing_.begin(), playing_.end());
    if (advancing_.empty())
        playback_.stop();
    for (const auto& entry : advancing_) {
        // A clip freed by the frame of one before it in the list is skipped.
        if (const auto clip = entry.lock())
            clip->advance_frame();
    }
    advancing_.clear();
}

template <class Deliver>
void Stage::rise_from(const std::shared_ptr<Clip>& target, const Deliver& deliver)
{
    if (!target || target->stage() != this)
        return;
    // The way up is settled first, and kept alive, because a handler may take any of it off the stage.
    std::vector<std::shared_ptr<Clip>> way_up;
    for (Clip* clip = target.get(); clip; clip = clip->parent())
        way_up.push_back(clip->shared_from_this());
    for (const auto& clip : way_up) {
        // The last clip on the way up is the root the target had at the start. Once a handler has
        // put another scene in its place, the clips still to come hear nothing.
        if (scene_ == way_up.back())
            deliver(*clip);
    }
}

void Stage::send(const std::shared_ptr<Clip>& target, Pointer event)
{
    rise_from(target, [&](Clip& clip) {
        // The pointer is mapped into each clip's own units in turn. The clip's own reaction comes
        // before its hooked handler.
        clip.react(event, clip.to_stage().inverted().map(pointer_));
        if (const auto hooked = clip.handlers_.find(event); hooked != clip.handlers_.end()) {
            const Clip::Handler handler = hooked->second; // a copy, since it may replace itself
            handler();
        }
    });
}

void Stage::hover(const std::shared_ptr<Clip>& target)
{
    // The new target is stored before any event goes out, so a handler that moves the pointer
    // again starts from the current state.
    const auto left = std::exchange(hovered_, target).lock();
    if (left == target)
        return;
    send(left, Pointer::out);
    send(target, Pointer::over);
}

void Stage::move_pointer(QPointF point)
{
    const bool has_moved = std::exchange(pointer_, point) != point;
    Clip* target = scene_->clip_at(point);
    // Done even when the pointer has not moved, since clips may have moved or vanished beneath it.
    // A drag, in contrast, needs a real move.
    hover(target ? target->shared_from_this() : nullptr);
    if (has_moved)
        send(pressed_.lock(), Pointer::drag);
}

void Stage::press(QPointF point)
{
    if (!pressed_.expired())
        cancel_press();
    move_pointer(point);
    last_press_ = {point, time_.now()};
    // The exchange empties the stored press, so only one press is ever compared with it. If that
    // press doubles the old one, no clip is remembered as pressed, and its release brings no
    // click.
    if (const auto first = std::exchange(last_press_of_old_scene_, {}); first && last_press_->doubles(*first))
        return;
    pressed_ = hovered_;
    send(pressed_.lock(), Pointer::press);
}

void Stage::release(QPointF point)
{
    move_pointer(point);
    // Both clips are taken before any handler runs, so what the release handlers do to the hover
    // or the press cannot alter the verdict. The order heard is release, press_end, click.
    const auto pressed = pressed_.lock();
    const auto target = hovered_.lock();
    send(target, Pointer::release);
    cancel_press();
    if (pressed == target)
        send(target, Pointer::click);
}

void Stage::secondary_press(QPointF point)
{
    move_pointer(point);
    send(hovered_.lock(), Pointer::secondary_press);
}

void Stage::leave()
{
    hover(nullptr);
}

void Stage::cancel_press()
{
    const auto pressed = std::exchange(pressed_, {}).lock();
    // If the pressed clip is gone or off the stage, the scene itself hears the end of the press.
    send(pressed && pressed->stage() == this ? pressed : std::shared_ptr(scene_), Pointer::press_end);
}

Qt::CursorShape Stage::cursor() const
{
    const auto hovered = hovered_.lock();
    return hovered && hovered->is_shown() ? hovered->cursor_ : Qt::ArrowCursor;
}

void Stage::key_down(const KeyEvent& event)
{
    if (event.code == key_code::tab)
        move_focus(event.shift);
    else if (TextInput* input = focus())
        input->edit(event);
    // The hooks run after Tab or the edit has taken effect, so for Tab the event rises from the
    // input that has just gained the focus.
    send_key(&Clip::key_down_, event);
}

void Stage::key_up(const KeyEvent& event)
{
    send_key(&Clip::key_up_, event);
}

void Stage::send_key(Clip::KeyHandler Clip::*hook, const KeyEvent& event)
{
    Clip& target = focus() ? *focus() : *scene_;
    rise_from(target.shared_from_this(), [&](Clip& clip) {
        if (const Clip::KeyHandler handler = clip.*hook)
            handler(event);
    });
}

TextInput* Stage::focus() const
{
    // A hidden input is not reported but stays remembered, so it has the focus again when shown,
    // unless the focus was moved meanwhile.
    const auto input = focus_.lock();
    return input && input->is_shown() ? input.get() : nullptr;
}

void Stage::set_focus(TextInput* input)
{
    if (const auto previous = std::exchange(focus_, {}).lock())
        previous->set_focused(false);
    if (!input)
        return;
    focus_ = std::static_pointer_cast<TextInput>(input->shared_from_this());
    input->set_focused(true);
}

// Tab order is stacking order.
void Stage::move_focus(bool backwards)
{
    std::vector<TextInput*> inputs;
    for_each_visible(*scene_, [&](Clip& clip) {
        if (auto* input = dynamic_cast<TextInput*>(&clip))
            inputs.push_back(input);
    });
    if (inputs.empty())
        return;
    if (backwards)
        std::reverse(inputs.begin(), inputs.end());

    // With inputs A, B and C, Tab leads from C round to A; backwards the list is C, B, A, so A
    // leads to C. Without a focused input the search ends at the end of the list, and the first
    // entry is taken.
    const auto current = std::find(inputs.begin(), inputs.end(), focus());
    TextInput* next = current == inputs.end() || current + 1 == inputs.end() ? inputs.front() : *(current + 1);
    if (next == focus())
        return;
    set_focus(next);
    next->select_all();
}

} // namespace orvanto
