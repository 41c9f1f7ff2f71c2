/*
 * Draws the app's push buttons and changes their look as the pointer moves and presses. Pressable
 * adds a child clip that holds the veils for its three states, and pointer events choose among
 * them, so the derived classes paint their faces without regard to the pointer. DimmingButton and
 * LitButton use frames of their own for a second look, which changes independently of the veil's
 * frame.
 */
#include "art/button.h"

#include "art/surfaces.h"
#include "art/type.h"

namespace orvanto::art {

namespace {

constexpr double corner = 11;
constexpr double close_diameter = 46;
constexpr int pulse_frames = 30;

// Frame numbers of `feel_`, counted from 1 in the order in which the Pressable constructor lists
// its frames.
enum Feel { at_rest = 1, under_pointer, held_down };

void paint_face(QPainter& painter, const QRectF& rect, double radius, Tone tone)
{
    const bool is_gold = tone == Tone::primary;
    paint_shadow(painter, rect, radius, 4);
    const QGradientStops gold_face{{0, pale_gold}, {0.45, gold}, {1, {0xBE, 0x8E, 0x30}}};
    const QGradientStops slate_face{{0, {0x36, 0x42, 0x4D}}, {0.5, {0x20, 0x28, 0x31}}, {1, {0x12, 0x17, 0x1D}}};
    painter.fillPath(rounded(rect, radius), fall(rect, is_gold ? gold_face : slate_face));
    // The radius shrinks by the same 2 as the inset, which keeps this inner line parallel to the
    // edge round the corners.
    painter.strokePath(rounded(grown(rect, -2), radius - 2),
                       QPen(fall(rect, shine(is_gold ? 0.7 : 0.2), shine(0)), 1.2));
    painter.strokePath(rounded(grown(rect, -0.6), radius),
                       QPen(is_gold ? fall(rect, pale_gold, dark_gold) : fall(rect, gold, dark_gold), 1.3));
}

void paint_legend(QPainter& painter, const QRectF& rect, const QString& text, const QColor& colour)
{
    // A third of the height, held between 13 and 19: a box 46 high gives 15, one 30 high gives 13
    // and one 90 high gives 19.
    TextStyle style = label(std::clamp(static_cast<int>(rect.height() / 3), 13, 19)).in(colour);
    style.letter_spacing = 0.6;
    draw_text(painter, rect.adjusted(8, 0, -8, 0), text, style);
}

} // namespace

void paint_button(QPainter& painter, const QRectF& rect, const QString& text, Tone tone)
{
    paint_face(painter, rect, corner, tone);
    paint_legend(painter, rect, text, tone == Tone::primary ? ink : cream);
}

Pressable::Pressable(QString name, const QRectF& box, double corner_radius)
    : Clip(std::move(name), box.center())
    , feel_(add())
{
    const QRectF face = centred(box.size());
    const auto veil = [=](const QGradientStops& stops) {
        return Picture(face, [=](QPainter& p) { p.fillPath(rounded(face, corner_radius), fall(face, stops)); });
    };
    feel_.set_frames({{},
                      veil({{0, shine(0.16)}, {1, shine(0.06)}}),
                      veil({{0, shade(0.6)}, {0.25, shade(0.34)}, {1, shade(0.2)}})});
    // The box alone takes the pointer, without the margin that the derived classes paint round it
    // for shadow or glow.
    set_hit_area(face);
    set_hand_cursor(true);
}

void Pressable::react(Pointer event, QPointF /*point*/)
{
    // Hovering and pressing are kept apart: a press dragged off the button shows it at rest, and
    // dragged back before the release it sinks again.
    if (event == Pointer::over || event == Pointer::out)
        hovered_ = event == Pointer::over;
    if (event == Pointer::press || event == Pointer::press_end)
        pressed_ = event == Pointer::press;
    show_feel();
}

void Pressable::set_armed(bool armed)
{
    armed_ = armed;
    // Both flags are kept up to date even while disarmed, so a button that is armed under a
    // resting pointer lights at once.
    show_feel();
}

void Pressable::show_feel()
{
    if (!armed_ || !hovered_)
        feel_.go_to_and_stop(at_rest);
    else
        feel_.go_to_and_stop(pressed_ ? held_down : under_pointer);
}

Button::Button(QString name, const QRectF& box, const QString& text, Tone tone)
    : Pressable(std::move(name), box, corner)
{
    const QRectF face = centred(box.size());
    set_picture({grown(face, button_margin), [=](QPainter& painter) { paint_button(painter, face, text, tone); }});
}

DimmingButton::DimmingButton(QString name, const QRectF& box, const QString& text, Tone tone)
    : Pressable(std::move(name), box, corner)
{
    const QRectF face = centred(box.size());
    const Picture live(grown(face, button_margin), [=](QPainter& painter) { paint_button(painter, face, text, tone); });
    const Picture dim(live.bounds(), [live](QPainter& painter) {
        painter.setOpacity(0.5);
        live.paint(painter);
    });
    set_frames({live, dim});
}

void DimmingButton::set_live(bool live)
{
    // Frame 1 is the live look and frame 2 the dim one. This sets look, cursor and veil; what a
    // press does is up to its handler.
    go_to_and_stop(live ? 1 : 2);
    set_hand_cursor(live);
    set_armed(live);
}

CloseButton::CloseButton(QString name, QPointF centre)
    : Pressable(std::move(name), centred(close_diameter, close_diameter).translated(centre), close_diameter / 2)
{
    const QRectF face = centred(close_diameter, close_diameter);
    set_picture({grown(face, button_margin), [face](QPainter& painter) {
                     constexpr double arm = 7;
                     paint_face(painter, face, close_diameter / 2, Tone::plain);
                     painter.setPen(QPen(cream, 2.6, Qt::SolidLine, Qt::RoundCap));
                     painter.drawLine(QLineF(-arm, -arm, arm, arm));
                     painter.drawLine(QLineF(-arm, arm, arm, -arm));
                 }});
}

LitButton::LitButton(QString name, const QRectF& box, const QString& text)
    : Pressable(std::move(name), box, corner)
{
    const QRectF face = centred(box.size());
    const QRectF bounds = grown(face, button_margin);
    // The halo's strength runs from 0.25 at level 0 to 0.85 at level 1, so the glow does not
    // vanish at the low point of the pulse.
    Frames frames = pulse(bounds, pulse_frames, [=](QPainter& painter, double level) {
        paint_face(painter, face, corner, Tone::primary);
        paint_halo(painter, face, corner, button_margin, faded(pale_gold, 0.25 + 0.6 * level));
        painter.fillPath(rounded(face, corner), shine(0.22 * level));
        paint_legend(painter, face, text, ink);
    });
    // The dim look goes in front as frame 1, which moves the pulse to start at frame 2. set_lit
    // relies on this order.
    frames.emplace(frames.begin(), bounds, [=](QPainter& painter) {
        paint_face(painter, face, corner, Tone::plain);
        painter.fillPath(rounded(face, corner), shade(0.35));
        paint_legend(painter, face, text, mixed(mist, ink, 0.15));
    });
    set_frames(std::move(frames), 2);
}

void LitButton::set_lit(bool lit)
{
    // A button that is already lit is left alone, since going to frame 2 again would restart its
    // pulse.
    if (!lit)
        go_to_and_stop(1);
    else if (!is_lit())
        go_to_and_play(2);
}

} // namespace orvanto::art
