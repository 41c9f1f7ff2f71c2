/*
 * Keeps a tree in which parents own their children and children point back without owning. Changes
 * of placement or frames end in look_changed(), changes of the tree, visibility or playing in
 * cast_changed(); both climb to the root to find the stage and do nothing where there is none.
 * Every move within the tree is a detach() followed by an adopt(). Pointer lookup goes the other
 * way, down from parent to child, converting the point into each clip's own units.
 */
#include "platform/stage/clip.h"

#include "platform/stage/stage.h"

#include <algorithm>
#include <cmath>

namespace orvanto {

Clip::Clip(QString name, QPointF position, Picture picture)
    : name_(std::move(name))
    , position_(position)
    , frames_{std::move(picture)}
{
}

Clip::~Clip()
{
    // An event on its way up may keep a child alive for longer.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Clip::remove()
{
    // The returned pointer is dropped at once, so the clip dies here unless somebody else still
    // shares it.
    detach();
}

void Clip::move_into(Clip& parent)
{
    parent.adopt(detach());
}

void Clip::bring_to_front()
{
    move_into(*parent_);
}

void Clip::set_depth(std::size_t depth)
{
    // With children A B C D, moving A to depth 2 first gives B C D A, and the rotation then gives
    // B C A D. A depth past the end leaves the clip on top.
    bring_to_front();
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(depth, siblings.size() - 1));
    std::rotate(place, siblings.end() - 1, siblings.end());
}

void Clip::adopt(std::shared_ptr<Clip> child)
{
    child->parent_ = this;
    // The renderer adds these counts into the clip's placement, so a clip that only changed its
    // order still differs from the frame before.
    ++child->restackings_;
    children_.push_back(std::move(child));
    cast_changed();
}

std::shared_ptr<Clip> Clip::detach()
{
    // Comes first, because without a parent the clip can no longer find the stage.
    cast_changed();
    std::shared_ptr<Clip> self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

void Clip::set_position(QPointF position)
{
    position_ = position;
    look_changed();
}

void Clip::set_scale(QSizeF scale)
{
    scale_ = scale;
    look_changed();
}

void Clip::set_rotation(double degrees)
{
    // 270 becomes -90, and 370 becomes 10.
    rotation_ = std::remainder(degrees, 360.0);
    // Stays set when the rotation returns to 0, so the renderer does not switch to another raster
    // scale in mid-turn.
    turns_ = true;
    look_changed();
}

void Clip::set_largest_scale(QSizeF scale)
{
    largest_scale_ = scale;
    look_changed();
}

void Clip::set_viewport(const QRectF& viewport)
{
    viewport_ = viewport;
    look_changed();
}

QTransform Clip::to_parent() const
{
    // A point is scaled first, then rotated, then moved, so the position is not affected by the
    // clip's own scale.
    return QTransform::fromTranslate(position_.x(), position_.y())
        .rotate(rotation_)
        .scale(scale_.width(), scale_.height());
}

QTransform Clip::to_stage() const
{
    return parent_ ? to_parent() * parent_->to_stage() : to_parent();
}

bool Clip::is_shown() const
{
    return visible_ && (!parent_ || parent_->is_shown());
}

void Clip::set_visible(bool visible)
{
    if (std::exchange(visible_, visible) != visible)
        cast_changed();
}

void Clip::set_picture(Picture picture)
{
    frames_.assign(1, picture);
    frame_ = loop_start_ = 1;
    look_changed();
}

void Clip::set_frames(Frames frames, int loop_start)
{
    // The list must not be empty, since picture() indexes it without a check.
    frames_ = std::move(frames);
    frame_ = 1;
    loop_start_ = loop_start;
    look_changed();
}

void Clip::play()
{
    set_playing(true);
}

void Clip::stop()
{
    set_playing(false);
}

void Clip::go_to_and_play(int frame)
{
    go_to(frame);
    play();
}

void Clip::go_to_and_stop(int frame)
{
    go_to(frame);
    stop();
}

void Clip::go_to(int frame)
{
    const int nearest = std::clamp(frame, 1, static_cast<int>(frames_.size()));
    // A playing clip with a single frame leaves here on each advance and asks for no repaint.
    if (std::exchange(frame_, nearest) == nearest)
        return;
    look_changed();
    frame_changed();
}

void Clip::advance_frame()
{
    // Five frames with a loop start of 3 run 1 2 3 4 5 3 4 5.
    go_to(frame_ < static_cast<int>(frames_.size()) ? frame_ + 1 : loop_start_);
}

void Clip::set_playing(bool playing)
{
    if (std::exchange(playing_, playing) != playing)
        cast_changed();
}

void Clip::set_hit_area(const QRectF& area)
{
    hit_bounds_ = area;
    hit_shape_ = {};
}

void Clip::set_hit_area(const QPainterPath& area)
{
    hit_bounds_ = area.boundingRect();
    hit_shape_ = area;
}

QRectF Clip::extent() const
{
    if (has_hit_area())
        return hit_bounds_;
    QRectF drawn = picture().bounds();
    for (const auto& child : children_) {
        if (child->visible_)
            drawn |= child->to_parent().mapRect(child->extent());
    }
    return drawn;
}

Clip* Clip::clip_at(QPointF point)
{
    if (!visible_ || ignores_pointer_ || (children_.empty() && !has_hit_area()))
        return nullptr;
    const QPointF local = to_parent().inverted().map(point);
    if (viewport_ && !viewport_->contains(local))
        return nullptr;
    // Goes from the top child down, and asks the children before the clip itself because they lie
    // above it.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Clip* found = (*child)->clip_at(local))
            return found;
    }
    const bool is_hit = hit_bounds_.contains(local) && (hit_shape_.isEmpty() || hit_shape_.contains(local));
    return is_hit ? this : nullptr;
}

Stage* Clip::stage() const
{
    return parent_ ? parent_->stage() : stage_;
}

void Clip::drop_rasters() const
{
    for (const Picture& picture : frames_)
        picture.drop_rasters();
    for (const auto& child : children_)
        child->drop_rasters();
}

void Clip::look_changed() const
{
    if (Stage* shown_on = stage())
        shown_on->look_changed();
}

void Clip::cast_changed() const
{
    if (Stage* shown_on = stage())
        shown_on->cast_changed();
}

} // namespace orvanto
