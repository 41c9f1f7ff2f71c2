/*
 * Draws a WheelPose by turning and moving clips whose pictures are made once. The big wheel's ball
 * follows the pose, while the small wheel's ball stays fixed at the top of its circle and the
 * rotor turns beneath it. show serves the frames of a motion, show_launch its start, and
 * show_small_ball the end of a landing.
 */
#include "roulette_tables/view/wheel_view.h"

#include "art/surfaces.h"
#include "roulette_tables/view/layout.h"

namespace orvanto::roulette {

using namespace art;

namespace {

constexpr double ball_radius = 7.5;
// Applies to the shape, the ball and the hub's distance alike, so the small ball still fits its
// pocket: 7.5 becomes 10.875.
constexpr double magnification = 1.45;

// The small wheel's hub lies far below its window.
constexpr QPointF small_hub{0, magnification* big_wheel_shape.rotor - layout::small_wheel.height() / 2 + 5};

// Darkens the sides, which draws the eye to the pocket in the middle.
void paint_glass(QPainter& painter, const QRectF& window)
{
    QLinearGradient sides(window.topLeft(), window.topRight());
    sides.setStops({{0, shade(0.8)}, {0.38, shade(0)}, {0.62, shade(0)}, {1, shade(0.8)}});
    painter.fillRect(window, sides);
    painter.strokePath(rounded(grown(window, -1), 0), QPen(brass(window), 2));

    // A triangle 16 wide and 12 deep that hangs from the window's top edge. It is centred on x =
    // 0, so the window has to be centred there too.
    QPainterPath pointer;
    pointer.addPolygon(QPolygonF({{-8, 0}, {8, 0}, {0, 12}}).translated(0, window.top()));
    painter.fillPath(pointer, pale_gold);
}

} // namespace

WheelShape small_wheel_shape()
{
    return WheelShape{.zero_degrees = small_wheel_zero_degrees}.scaled(magnification);
}

WheelView::WheelView(Clip& parent)
    : wheel_(parent.add("wheel", layout::wheel_centre))
    , rotor_(wheel_.add("wclip", QPointF(), rotor_picture(big_wheel_shape)))
    , ball_(wheel_.add("Ball", QPointF(), ball_picture(ball_radius)))
    , small_wheel_(parent.add("wheel2", layout::small_wheel.center()))
    , small_rotor_(small_wheel_.add("wclip", small_hub, rotor_picture(small_wheel_shape())))
    , small_ball_(small_wheel_.add("ball",
                                   small_hub + polar(small_wheel_shape().pocket_radius(), small_wheel_ball_degrees),
                                   ball_picture(magnification * ball_radius)))
{
    wheel_.add("ref");
    wheel_.add(QString(), QPointF(), sheen_picture(big_wheel_shape));
    // The sheen was added after the ball and would otherwise lie over it.
    ball_.bring_to_front();
    ball_.hide();

    const QRectF window = centred(layout::small_wheel.size());
    // The magnified rotor is far larger than the window, and the viewport cuts off the rest. The
    // glass uses the same rectangle and is added last, to lie over rotor and ball.
    small_wheel_.set_viewport(window);
    small_wheel_.add(QString(), QPointF(), Picture(window, [window](QPainter& p) { paint_glass(p, window); }));
    small_wheel_.hide();
    small_ball_.hide();
    show({});
}

void WheelView::show(const WheelPose& pose)
{
    rotor_.set_rotation(pose.rotation);
    ball_.set_position(polar(pose.ball_radius, pose.ball_degrees));
    small_rotor_.set_rotation(pose.small_rotation);
}

void WheelView::show_launch(const WheelPose& pose)
{
    show(pose);
    ball_.show();
    // The last landing left it in sight, and it must not show again until the next one ends.
    small_ball_.hide();
    small_wheel_.show();
}

} // namespace orvanto::roulette
