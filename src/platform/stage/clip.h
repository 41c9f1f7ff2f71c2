// One node of the display tree: a named, placed thing with numbered frames, children and event handlers.
#pragma once

#include "platform/stage/events.h"
#include "platform/stage/picture.h"

#include <QPainterPath>
#include <QTransform>

#include <map>
#include <optional>

namespace orvanto {

class Stage;

// A clip belongs to its parent. It is transparent to the pointer until it is given a hit area.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    using Handler = std::function<void()>;
    using KeyHandler = std::function<void(const KeyEvent&)>;

    // A clip that is only decoration or a group has no name.
    explicit Clip(QString name = {}, QPointF position = {}, Picture picture = {});
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    virtual ~Clip();

    const QString& name() const { return name_; }

    // The tree. Later children lie above earlier ones.

    template <class Kind = Clip, class... Arguments>
    Kind& add(Arguments&&... arguments)
    {
        const auto child = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        adopt(child);
        return *child;
    }
    Clip* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
    // Ends the clip's life.
    void remove();
    // Puts it on top of `parent`'s children, where its position then counts from the new parent's origin.
    void move_into(Clip& parent);
    void bring_to_front();
    void set_depth(std::size_t depth);

    // Placement. Rotation is in degrees, clockwise, and reads back within -180 to 180.

    QPointF position() const { return position_; }
    QSizeF scale() const { return scale_; }
    double rotation() const { return rotation_; }
    void set_position(QPointF position);
    void set_scale(QSizeF scale);
    void set_scale(double scale) { set_scale({scale, scale}); }
    void set_rotation(double degrees);
    // For a clip that a tween scales: it is rendered once, for this scale, instead of anew on every frame.
    void set_largest_scale(QSizeF scale);
    // Children are seen and reached only within this rectangle.
    void set_viewport(const QRectF& viewport);
    const std::optional<QRectF>& viewport() const { return viewport_; }
    QTransform to_parent() const;
    QTransform to_stage() const;

    bool is_visible() const { return visible_; }
    // Visible, and so are all its parents.
    bool is_shown() const;
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    // Frames count from 1, and a number beyond them shows the nearest. A playing clip loops back to `loop_start`.

    void set_picture(Picture picture);
    void set_frames(Frames frames, int loop_start = 1);
    const Picture& picture() const { return frames_[frame_ - 1]; }
    int frame() const { return frame_; }
    bool is_playing() const { return playing_; }
    void play();
    void stop();
    void go_to_and_play(int frame);
    void go_to_and_stop(int frame);

    // Input. A clip has one handler for each event, so hooking it again adds nothing.

    void set_hit_area(const QRectF& area);
    void set_hit_area(const QPainterPath& area);
    bool has_hit_area() const { return !hit_bounds_.isEmpty(); }
    // Its hit area, or else all that it and its visible children draw, in its own units.
    virtual QRectF extent() const;
    // The pointer passes through it and its children.
    void set_ignores_pointer(bool ignores) { ignores_pointer_ = ignores; }
    void set_hand_cursor(bool hand) { cursor_ = hand ? Qt::PointingHandCursor : Qt::ArrowCursor; }
    // What the pointer looks like over it.
    Qt::CursorShape cursor() const { return cursor_; }
    void on(Pointer event, Handler handler) { handlers_[event] = std::move(handler); }
    void on_key_down(KeyHandler handler) { key_down_ = std::move(handler); }
    void on_key_up(KeyHandler handler) { key_up_ = std::move(handler); }
    // The topmost clip with a hit area at `point`, which is in the parent's units.
    Clip* clip_at(QPointF point);

protected:
    // What a kind of clip does of itself before any handler runs. `point` is in its own units.
    virtual void react(Pointer /*event*/, QPointF /*point*/) {}
    // Runs whenever another frame is shown.
    virtual void frame_changed() {}

    void set_cursor(Qt::CursorShape cursor) { cursor_ = cursor; }
    // The stage that shows it, if any.
    Stage* stage() const;

private:
    friend class Renderer;
    friend class Stage;

    void adopt(std::shared_ptr<Clip> child);
    std::shared_ptr<Clip> detach();
    void go_to(int frame);
    void advance_frame();
    void set_playing(bool playing);
    void drop_rasters() const;
    void look_changed() const;
    void cast_changed() const;

    QString name_;
    Stage* stage_ = nullptr; // set on the root alone
    Clip* parent_ = nullptr;
    std::vector<std::shared_ptr<Clip>> children_;
    std::uint64_t restackings_ = 0;

    QPointF position_;
    QSizeF scale_{1, 1};
    std::optional<QSizeF> largest_scale_;
    double rotation_ = 0;
    bool turns_ = false;
    bool visible_ = true;
    std::optional<QRectF> viewport_;

    Frames frames_;
    int frame_ = 1;
    int loop_start_ = 1;
    bool playing_ = false;

    QRectF hit_bounds_;
    QPainterPath hit_shape_; // empty where the bounds say it all
    bool ignores_pointer_ = false;
    Qt::CursorShape cursor_ = Qt::ArrowCursor;
    std::map<Pointer, Handler> handlers_;
    KeyHandler key_down_;
    KeyHandler key_up_;
};

} // namespace orvanto
