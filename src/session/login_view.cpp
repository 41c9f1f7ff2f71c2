/*
 * Builds the login screen from painted pictures and controls on one scene. The backdrop with its
 * emblem, house name and chip stacks goes in first, then the card with its inputs, tick box,
 * button and status line, then the hidden update panel on the card's own rectangle, and last the
 * close button. LoginView keeps references to these clips, so it must not be used after the scene
 * is gone.
 */
#include "session/login_view.h"

#include "art/button.h"
#include "art/chip.h"
#include "art/emblem.h"
#include "art/field.h"
#include "art/surfaces.h"
#include "art/type.h"
#include "platform/stage/stage.h"

namespace orvanto {

using namespace art;

namespace {

constexpr QPointF emblem_centre{390, 268};
constexpr QRectF card_rect{790, 130, 450, 508};

// A row that starts `top` below the card's upper edge, inset by 44 on both sides: card_row(144,
// 52) lies at x 834, y 274 and is 362 wide. A height of 0 serves where only the centre is wanted.
QRectF card_row(double top, double height)
{
    constexpr double margin = 44;
    return {card_rect.left() + margin, card_rect.top() + top, card_rect.width() - 2 * margin, height};
}

// Builds the stack upwards from `foot`. Each chip moves the painter's origin up by its thickness
// and a little sideways, and the moves add up, so after the loop the origin lies on the top chip,
// where its face is painted. A stack of 6 ends 54 above its foot.
void paint_chip_stack(QPainter& painter, QPointF foot, int value, int height)
{
    constexpr double radius = 44;
    constexpr double slant = 0.42;
    constexpr double thickness = 9;
    const QColor colour = chip_colour(value);
    painter.save();
    painter.translate(foot);
    for (int chip = 0; chip < height; ++chip) {
        painter.translate(2.2 * std::sin(2.4 * chip + value), -thickness);
        // Half of the rim, in 20 facets of 9 degrees each.
        for (int degrees = 0; degrees < 180; degrees += 9) {
            const auto rim = [](int at, double drop) {
                const QPointF point = polar(radius, at);
                // The drop is added after the squashing, so the chip's side keeps its full
                // thickness.
                return QPointF(point.x(), slant * point.y() + drop);
            };
            // Two facets in five are cream, and each chip shifts the pattern by two: facets 0, 1,
            // 5 and 6 on the first chip, 3, 4, 8 and 9 on the second.
            const bool is_mark = (degrees / 9 + 2 * chip) % 5 < 2;
            // Above 100, darker() darkens. The factor is lowest, 108, at 108 degrees and rises to
            // 210 at 0 degrees, which makes the rim look round.
            const QColor lit = (is_mark ? cream : colour).darker(105 + std::abs(degrees - 105));
            painter.setPen(QPen(lit, 0.6));
            painter.setBrush(fall({0, rim(degrees, 0).y(), 1, thickness}, {{0.6, lit}, {1, lit.darker(150)}}));
            painter.drawPolygon(QPolygonF(
                {rim(degrees, 0), rim(degrees + 9, 0), rim(degrees + 9, thickness), rim(degrees, thickness)}));
        }
    }
    // The same slant as the rim's, so that the face's edge meets it.
    painter.scale(1, slant);
    paint_valued_chip(painter, radius, value);
    painter.restore();
}

void paint_chip_stacks(QPainter& painter)
{
    struct Stack {
        QPointF foot;
        int value;
        int height;
    };
    // Painted in this order, so the back row must come first: the feet go from about y 667 over
    // 687 to 707, and a later stack covers an earlier one where they overlap.
    constexpr Stack stacks[]{{{338, 668}, 100, 6}, {{440, 666}, 500, 7}, {{248, 686}, 10, 4},  {{532, 688}, 25, 5},
                             {{392, 708}, 5, 3},   {{166, 706}, 50, 2},  {{614, 708}, 1000, 3}};
    for (const Stack& stack : stacks) {
        painter.save();
        painter.translate(stack.foot + QPointF(4, 3));
        painter.scale(1, 0.45);
        paint_glow(painter, {}, 78, shade(0.9));
        painter.restore();
        paint_chip_stack(painter, stack.foot, stack.value, stack.height);
    }
}

void paint_fixtures(QPainter& painter)
{
    paint_rays(painter, emblem_centre, 560);
    paint_glow(painter, emblem_centre, 270, faded(gold, 0.3));
    painter.strokePath(rounded(grown(stage_rect, -14), 10), QPen(faded(gold, 0.55), 1.5));
    painter.strokePath(rounded(grown(stage_rect, -20), 6), QPen(faded(gold, 0.2), 1));

    // From here on, places count from the emblem's centre: y 158 is 426 on the stage. The move is
    // undone before the chip stacks, whose feet are stage coordinates.
    painter.translate(emblem_centre);
    paint_emblem(painter, 142);
    paint_sparkle(painter, polar(140, -128), 26);
    paint_sparkle(painter, polar(141, 38), 14);
    TextStyle house_name = title(92);
    house_name.letter_spacing = 9;
    paint_title(painter, {-300, 158, 600, 90}, "ORVANTO", house_name);
    paint_flourish(painter, {0, 256}, 480);
    draw_text(painter, {-300, 268, 600, 26}, "SEVEN GAMES OF CHANCE", caption(16).in(cream));
    painter.translate(-emblem_centre);

    paint_chip_stacks(painter);
}

void paint_card(QPainter& painter, const QString& heading)
{
    paint_panel(painter, card_rect, salon_cloth.shaded);
    paint_title(painter, card_row(30, 54), heading, title(44));
    paint_flourish(painter, card_row(96, 0).center(), 300);
}

Clip& add_card(Clip& scene)
{
    scene.add(QString(), QPointF(), backdrop(salon_cloth, paint_fixtures));
    const Picture card(grown(card_rect, panel_margin), [](QPainter& painter) { paint_card(painter, "Welcome"); });
    return scene.add(QString(), QPointF(), card);
}

Clip& add_checkbox(Clip& card)
{
    const QRectF place(card_row(298, 44).topLeft(), QSizeF(180, 44));
    // The pictures are drawn around the origin, because the clip itself is put at the centre of
    // its place.
    const QRectF face = centred(place.size());
    const QRectF box(face.left() + 1, -14, 28, 28);
    const Picture unticked(face, [=](QPainter& painter) {
        paint_well(painter, box, 6);
        draw_text(painter, face.adjusted(42, 0, 0, 0), "Remember me", body(17).left());
    });
    // Paints the unticked picture first, so the box and the label stay the same in both frames.
    const Picture ticked(face, [=](QPainter& painter) {
        unticked.paint(painter);
        painter.fillPath(rounded(box, 6), fall(box, pale_gold, gold));
        painter.setPen(QPen(ink, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({{-7, 0}, {-2, 6}, {7, -6}}).translated(box.center()));
    });
    Clip& checkbox = card.add("remember_btn", place.center());
    // Frames count from 1 and must stand in the order of LoginView::CheckboxFrame.
    checkbox.set_frames({unticked, ticked});
    // The label belongs to the hit area, so a click on the words toggles the box too.
    checkbox.set_hit_area(face);
    checkbox.set_hand_cursor(true);
    return checkbox;
}

void paint_update_notice(QPainter& painter)
{
    paint_card(painter, "New version");
    const QPointF badge = card_row(184, 0).center();
    paint_glow(painter, badge, 80, faded(gold, 0.3));
    painter.strokePath(circle(46, badge), QPen(brass(centred(92, 92).translated(badge)), 4));
    painter.setPen(QPen(pale_gold, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(badge + QPointF(0, -22), badge + QPointF(0, 20));
    painter.drawPolyline(QPolygonF({{-17, 4}, {0, 21}, {17, 4}}).translated(badge));
    draw_text(painter, card_row(256, 110),
              "This version of Orvanto is out of date. The download opens in your browser, and the app then closes.",
              body(19).wrapped());
}

Clip& add_update_panel(Clip& scene)
{
    Clip& panel =
        scene.add("version_available", QPointF(), Picture(grown(card_rect, panel_margin), paint_update_notice));
    // The button is not kept: LoginScreen listens for clicks on the whole panel, beside the button
    // as well as on it.
    panel.add<Button>(QString(), card_row(398, 58), "DOWNLOAD UPDATE", Tone::primary);
    panel.set_hit_area(card_rect);
    panel.set_hand_cursor(true);
    panel.hide();
    return panel;
}

} // namespace

// Members are initialised in the order of their declaration, so `card` must stay declared before
// the controls that are added to it.
LoginView::LoginView(Clip& scene)
    : card(add_card(scene))
    , user_name(add_field(card, "username_txt", card_row(144, 52), "USER NAME"))
    , password(add_field(card, "password_txt", card_row(236, 52), "PASSWORD", {.masked = true}))
    , remember(add_checkbox(card))
    , submit(card.add<Button>("submit_btn", card_row(356, 58), "LOG IN", Tone::primary))
    , status(card.add<Text>("error_txt", card_row(426, 56), body(18).in(warning).wrapped()))
    , update_panel(add_update_panel(scene))
    , close(scene.add<CloseButton>("closeLogin", QPointF(1304, 62)))
{
}

} // namespace orvanto
