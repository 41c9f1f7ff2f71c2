/*
 * Gives the confirm button two faces, the prompt and the confirmed state, and switches look,
 * cursor and response together. It starts hidden, so its owner has to show it. The tick is painted
 * by a function of its own, which the auto-spin panel uses too.
 */
#include "roulette_tables/view/buttons.h"

#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/view/layout.h"

namespace orvanto::roulette {

using namespace art;

namespace {

constexpr double corner = 11;

void paint_confirmed(QPainter& painter, const QRectF& face)
{
    painter.fillPath(rounded(face, corner), fall(face, zero_green.darker(135), zero_green.darker(230)));
    painter.strokePath(rounded(face, corner), QPen(brass(face), 1.5));
    // The face is centred on the origin, so 0 is its middle height. The tick reaches 26 + 8 = 34
    // from the left edge, short of the text at 42.
    paint_tick(painter, {face.left() + 26, 0}, cream);
    draw_text(painter, face.adjusted(42, 0, -12, 0), "CONFIRMED", label(18));
}

} // namespace

ConfirmButton::ConfirmButton(QString name)
    : Pressable(std::move(name), layout::main_button, corner)
{
    const QRectF face = centred(layout::main_button.size());
    const QRectF bounds = grown(face, button_margin);
    set_frames({{bounds, [face](QPainter& painter) { paint_button(painter, face, "CONFIRM BET", Tone::primary); }},
                {bounds, [face](QPainter& painter) { paint_confirmed(painter, face); }}});
    hide();
}

void ConfirmButton::set_confirmed(bool confirmed)
{
    go_to_and_stop(confirmed ? 2 : 1);
    set_hand_cursor(!confirmed);
    set_armed(!confirmed);
}

void paint_tick(QPainter& painter, QPointF centre, const QColor& colour)
{
    QPainterPath tick;
    // Three points left unclosed, so that the stroke draws two arms and no third side.
    tick.addPolygon(QPolygonF({{-8, 0}, {-2.5, 6}, {8, -7}}).translated(centre));
    painter.strokePath(tick, QPen(colour, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace orvanto::roulette
