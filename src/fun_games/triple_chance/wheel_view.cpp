/*
 * Draws the three digit wheels with their arrow and star, turns them, and zooms them for a spin.
 * The rings, studs and digits are separate clips over a still face, so that turning a wheel means
 * only setting its rotation, while the lobby picture is painted in one go from the same helpers.
 * The calls of a spin follow an order: start_spinning hides the arrow, turn_to moves the rings,
 * and stop_on shows the arrow with the new digits. enlarge and shrink go round these as a pair,
 * each undoing the other's swap of the face and the backdrop.
 */
#include "fun_games/triple_chance/wheel_view.h"

#include "art/button.h"
#include "art/surfaces.h"
#include "art/type.h"
#include "fun_games/triple_chance/board_layout.h"

namespace orvanto::fun::triple {

using namespace art;

namespace {

constexpr double shadow_radius = 130;
constexpr double rim_radius = 120;
constexpr double rings_radius = 109;
constexpr double ring_width = 25;
// Three rings of 25 inside 109 leave a hub of 34. A change to the ring width or the wheel count
// moves everything that is measured from the hub.
constexpr double hub_radius = rings_radius - wheel_count * ring_width;
// Added to an angle so that 0 stands for the top, where the result is read.
constexpr double up = -90;
constexpr QColor lacquer{0x24, 0x0E, 0x38};

// The rim, 120 in its own measure, is 156 from the centre at rest and 360 when enlarged.
constexpr QSizeF resting_scale{1.3, 1.3};
constexpr QSizeF enlarged_scale{3, 3};
constexpr Duration zoom_time = 1s;
constexpr Duration pause_on_result = 2s;

constexpr int ornament_rest_frame = 46;
constexpr QSizeF digit_size{15, 17};
constexpr QSizeF number_size{54, 26};

// From the outside in, as the digits are read.
constexpr std::array ring_boards{Board::triples, Board::doubles, Board::singles};

// Wheel 0 is the outermost, at 96.5; the others run at 71.5 and 46.5.
double ring_middle(int wheel)
{
    return rings_radius - (wheel + 0.5) * ring_width;
}

// The box is moved round the ring but not tilted; add_wheels tilts each digit by itself.
QRectF digit_box(int wheel, double degrees = 0)
{
    return centred(digit_size).translated(polar(ring_middle(wheel), up + degrees));
}

TextStyle digit_style()
{
    return label(20).in(Qt::white);
}

TextStyle number_style()
{
    return label(27).in(pale_gold);
}

// The brass is 11 wide and the lacquer over it 6.4, which leaves an edge of 2.3 on either side.
// The 30 bulbs stand 12 degrees apart, starting from the top.
void paint_rim(QPainter& painter)
{
    constexpr int bulbs = 30;
    constexpr double middle = (rim_radius + rings_radius) / 2;
    painter.strokePath(circle(middle), QPen(turned_brass(), rim_radius - rings_radius));
    painter.strokePath(circle(middle), QPen(lacquer, 6.4));
    for (int bulb = 0; bulb < bulbs; ++bulb) {
        const QPointF place = polar(middle, up + 360.0 * bulb / bulbs);
        painter.fillPath(
            circle(4, place),
            radial(place, 4, {{0.25, Qt::white}, {0.48, gold}, {0.56, faded(gold, 0.4)}, {1, faded(gold, 0)}}));
    }
}

void paint_face(QPainter& painter)
{
    QGradientStops enamel{{0, ink}};
    // Runs from the innermost wheel outwards, because gradient stops must come in rising order.
    // Each ring's colours end at 0.49 of its width from the middle, not 0.5, so that two
    // neighbours never have a stop at the same place: the stops run from about 0.31 to just under
    // 1.
    for (int wheel = wheel_count - 1; wheel >= 0; --wheel) {
        const QColor colour = layout_of(ring_boards[wheel]).colour;
        const auto across = [wheel](double share) { return (ring_middle(wheel) + share * ring_width) / rings_radius; };
        enamel << QGradientStop(across(-0.49), colour.darker(190)) << QGradientStop(across(-0.05), colour)
               << QGradientStop(across(0.3), colour.darker(125)) << QGradientStop(across(0.49), colour.darker(300));
    }
    painter.fillPath(circle(rings_radius + 1), radial({}, rings_radius, enamel));

    painter.fillPath(circle(rings_radius),
                     fall(centred(2 * rings_radius, 2 * rings_radius),
                          {{0, shine(0.14)}, {0.42, shine(0)}, {0.5, shade(0)}, {1, shade(0.3)}}));

    // The lane in which the result is read.
    const QRectF lane(-11, -rings_radius, 22, rings_radius - hub_radius + 3);
    // The lane reaches 3 past the hub's edge, and the hub and its ring, painted later, cover that
    // end.
    painter.fillRect(lane, shade(0.45));
    painter.setPen(QPen(pale_gold, 0.8));
    painter.drawRect(lane);

    for (int ring = 1; ring <= wheel_count; ++ring)
        painter.strokePath(circle(rings_radius - ring * ring_width),
                           QPen(turned_brass(), ring == wheel_count ? 3 : 1.8));
    painter.fillPath(circle(hub_radius - 1.5), lacquer);
    paint_rim(painter);

    // The pointer sits on the rim at the top, with its base at 116 and its tip at 106, just inside
    // the outer ring.
    painter.setPen(QPen(ink, 0.6));
    painter.setBrush(fall({0, -rim_radius, 1, 14}, Qt::white, gold));
    painter.drawPolygon(QPolygonF({{-6, 4 - rim_radius}, {6, 4 - rim_radius}, {0, 3 - rings_radius}}));
}

// An eight-pointed star in bevelled brass. `phase` turns it from one long point to the next.
void paint_ornament(QPainter& painter, double phase)
{
    constexpr int points = 8;
    for (int point = 0; point < points; ++point) {
        // Half a phase turns the star by 45 degrees and a whole one by 90, from one long point to
        // the next, where it looks the same again.
        const double degrees = (point + 2 * phase) * 360 / points;
        const QPointF tip = polar(point % 2 == 0 ? hub_radius - 4 : hub_radius - 12, degrees);
        // Each point is two triangles, one light and one dark, that share the line from the centre
        // to the tip, which gives the bevel. Their outer corners lie halfway to the next point, at
        // 22.5 degrees.
        for (const double side : {-1.0, 1.0}) {
            painter.setBrush(side < 0 ? pale_gold : mixed(gold, dark_gold, 0.55));
            painter.drawPolygon(QPolygonF({{}, tip, polar(11, degrees + side * 180 / points)}));
        }
    }
    painter.fillPath(circle(7), dark_gold);
    painter.fillPath(circle(5.8),
                     radial({-1.5, -2}, 8, {{0, Qt::white}, {0.3, {0xE0, 0x50, 0xC8}}, {1, {0x40, 0, 0x48}}}));
}

// A few pictures, run through over and over.
Frames ornament_frames()
{
    constexpr int steps = 9;
    const Frames turn = animation(centred(2 * hub_radius - 6, 2 * hub_radius - 6), steps, paint_ornament);
    Frames frames;
    // The last frame, 46, takes turn[45 % 9], which is turn[0] again. Another count of steps must
    // still divide 45, or the star would jump when it comes to rest.
    for (int frame = 0; frame < ornament_rest_frame; ++frame)
        frames.push_back(turn[frame % steps]);
    return frames;
}

// It rises from the hub across the three rings, with a window on each.
void paint_arrow(QPainter& painter)
{
    // The outline reaches from 121 above the centre to the hub circle's 35 below it. The picture
    // in the WheelView constructor spans -125 to 36, so a larger arrow needs a larger rectangle
    // there.
    constexpr double shaft = 13;
    constexpr double barb = 19;
    constexpr double neck = 2 - rings_radius;
    const QPolygonF outline(
        {{-shaft, 0}, {-shaft, neck}, {-barb, neck}, {0, -rim_radius - 1}, {barb, neck}, {shaft, neck}, {shaft, 0}});
    painter.setPen(QPen(shade(0.55), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fall(outline.boundingRect(), {{0, pale_gold}, {0.35, gold}, {0.8, mixed(gold, dark_gold, 0.7)}}));
    painter.drawPolygon(outline);
    // The windows lie over the top digit of each ring and hide it, so the digits must be written
    // again on top of the arrow.
    for (int wheel = 0; wheel < wheel_count; ++wheel) {
        const QRectF window = centred(19, 21).translated(digit_box(wheel).center());
        painter.fillPath(rounded(grown(window, 0.7), 3.7), dark_gold);
        painter.fillPath(rounded(window, 3), fall(window, Qt::white, cream));
    }
    painter.fillPath(circle(hub_radius + 1), turned_brass());
    painter.fillPath(circle(hub_radius - 2), radial({0, -12}, 44, {{0, {0x4A, 0x1E, 0x70}}, {1, ink}}));
}

void paint_face_in_shadow(QPainter& painter)
{
    // The shadow starts 1 inside the rim so that no gap shows between them, and fades to nothing
    // at its outer edge.
    painter.fillPath(ring_sector(rim_radius - 1, shadow_radius, 0, 360),
                     radial({}, shadow_radius, {{rim_radius / shadow_radius, shade(0.85)}, {1, shade(0)}}));
    paint_face(painter);
}

// It takes the place of the plain face, so that a zoom has one large picture to scale instead of two.
Clip& add_backdrop(Clip& base)
{
    Clip& backdrop = base.add("wheel_bg", QPointF(), Picture::disc(shadow_radius, paint_face_in_shadow));
    // The hit area ends at the rim and leaves out the shadow round it.
    backdrop.set_hit_area(circle(rim_radius));
    backdrop.hide();
    return backdrop;
}

std::array<Clip*, wheel_count> add_wheels(Clip& base)
{
    const Picture stud = Picture::disc(2.4, [](QPainter& painter) {
        painter.fillPath(circle(2.4), radial({}, 2.4, {{0, pale_gold}, {0.6, gold}, {1, dark_gold}}));
    });

    std::array<Clip*, wheel_count> wheels{};
    for (int wheel = 0; wheel < wheel_count; ++wheel) {
        Clip& ring = base.add(QString("tripple_wheel%1").arg(wheel + 1));
        for (int digit = 0; digit < digits_per_wheel; ++digit) {
            // A 7 stands 252 degrees clockwise from the top, so turning the ring by -252 brings it
            // to the arrow, which is the angle stop_angles gives. The studs stand halfway between
            // digits, 18 degrees on.
            const double degrees = digit * degrees_per_digit;
            ring.add<Text>(QString(), digit_box(wheel, degrees), digit_style(), QString::number(digit))
                .set_rotation(degrees);
            ring.add(QString(), digit_box(wheel, degrees + degrees_per_digit / 2).center(), stud);
        }
        wheels[wheel] = &ring;
    }
    return wheels;
}

Clip& add_switch_half(Clip& scene, QString name, const QRectF& box, const QString& text)
{
    const QRectF face = centred(box.size());
    Clip& half = scene.add(std::move(name), box.center());
    // Frame 1 is empty and frame 2 holds the knob. The hit area is set apart from the frames, so
    // the empty half can be clicked too.
    half.set_frames({{}, {grown(face, button_margin), [=](QPainter& p) { paint_button(p, face, text, Tone::plain); }}});
    half.set_hit_area(face);
    return half;
}

} // namespace

void paint_wheels(QPainter& painter, int result)
{
    painter.save();
    paint_face(painter);
    const Digits digits = digits_of(result);
    for (int wheel = 0; wheel < wheel_count; ++wheel) {
        for (int step = 0; step < digits_per_wheel; ++step) {
            // No ring is turned here; the digits are chosen for their places instead. For 725 the
            // outer ring has 7 at the top, then 8 and 9 clockwise, and goes on from 0.
            const QString digit = QString::number((digits[wheel] + step) % digits_per_wheel);
            draw_text(painter, digit_box(wheel, step * degrees_per_digit), digit, digit_style());
        }
    }
    paint_arrow(painter);
    for (int wheel = 0; wheel < wheel_count; ++wheel)
        draw_text(painter, digit_box(wheel), QString::number(digits[wheel]), digit_style().in(ink));
    draw_text(painter, centred(number_size), label_of(Board::triples, result), number_style());
    painter.restore();
}

WheelView::WheelView(Clip& scene, Tweens& tweens)
    : tweens_(tweens)
    , base_(scene.add("wheel_base", wheel_centre))
    , face_(base_.add(QString(), QPointF(), Picture::disc(rim_radius, paint_face)))
    , backdrop_(add_backdrop(base_))
    , wheels_(add_wheels(base_))
    , ornament_(base_.add("triple_center"))
    , arrow_(base_.add("wheel_arrow", QPointF(), Picture({-36, -125, 72, 161}, paint_arrow)))
    , arrow_number_(arrow_.add<Text>("main_txt", centred(number_size), number_style()))
{
    // These digits belong to the arrow, so they come and go with it. They always stand at the top
    // and need no turning with the rings.
    for (int wheel = 0; wheel < wheel_count; ++wheel) {
        const QString name = QString("wheel_%1_txt").arg(wheel + 1);
        arrow_digits_[wheel] = &arrow_.add<Text>(name, digit_box(wheel), digit_style().in(ink));
    }
    base_.set_scale(resting_scale);
    // The last frame shows the same picture as the first.
    ornament_.set_frames(ornament_frames(), 2);
    // Playing on from the resting frame goes back to frame 2, not 1, so the same picture is not
    // shown twice running.
    ornament_.go_to_and_stop(ornament_rest_frame);
    hide_arrow();
}

// Read from the rings themselves, so a spin starts from where they are seen to stand.
WheelAngles WheelView::angles() const
{
    return {wheels_[0]->rotation(), wheels_[1]->rotation(), wheels_[2]->rotation()};
}

void WheelView::turn_to(const WheelAngles& angles)
{
    for (int wheel = 0; wheel < wheel_count; ++wheel)
        wheels_[wheel]->set_rotation(angles[wheel]);
}

// The texts are set before the arrow is shown, so it does not appear with the digits of an earlier
// result.
void WheelView::show_arrow(int result)
{
    const Digits digits = digits_of(result);
    for (int wheel = 0; wheel < wheel_count; ++wheel)
        arrow_digits_[wheel]->set_text(QString::number(digits[wheel]));
    arrow_number_.set_text(label_of(Board::triples, result));
    arrow_.show();
}

void WheelView::start_spinning()
{
    hide_arrow();
    ornament_.play();
}

void WheelView::stop_on(int result)
{
    show_arrow(result);
    ornament_.go_to_and_stop(ornament_rest_frame);
    base_.bring_to_front();
}

void WheelView::enlarge()
{
    face_.hide();
    backdrop_.show();
    base_.bring_to_front();
    // Raised before the tween starts, and lowered by shrink only when its own tween has ended, so
    // that the limit is not below the scale on show while the wheels zoom.
    base_.set_largest_scale(enlarged_scale);
    tweens_.start(base_, {.scale = enlarged_scale, .duration = zoom_time});
}

// The tween waits 2 seconds on the result and then takes 1 to shrink. The plain face and the depth
// come back only at its end, because until then the wheels still overlap what is around them. The
// callback holds `this`, so the view must outlive the tween.
void WheelView::shrink()
{
    tweens_.start(base_, {.scale = resting_scale, .duration = zoom_time, .delay = pause_on_result, .on_done = [this] {
                              face_.show();
                              backdrop_.hide();
                              base_.set_depth(1);
                              // At rest it is drawn at its own size, which is sharper and cheaper to paint over.
                              base_.set_largest_scale(resting_scale);
                          }});
}

// ON is the right half of the box and OFF the left, each taking half the width.
ZoomSwitch::ZoomSwitch(Clip& scene, const QRectF& box)
    : on_half(add_switch_half(scene, "wheelZoom_ONbtn", box.adjusted(box.width() / 2, 0, 0, 0), "ON"))
    , off_half(add_switch_half(scene, "wheelZoom_OFFbtn", box.adjusted(0, 0, -box.width() / 2, 0), "OFF"))
{
}

// The knob lies on the half that names the present setting, and that half alone has the hand
// cursor.
void ZoomSwitch::show(bool is_on) const
{
    on_half.go_to_and_stop(is_on ? 2 : 1);
    on_half.set_hand_cursor(is_on);
    off_half.go_to_and_stop(is_on ? 1 : 2);
    off_half.set_hand_cursor(!is_on);
}

} // namespace orvanto::fun::triple
