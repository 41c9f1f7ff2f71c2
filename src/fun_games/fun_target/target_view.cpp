/*
 * Lays out the screen in fixed coordinates and splits it in two: paint_fixtures paints what stands
 * still into the backdrop, and the add_ functions place clips for what changes. Both take their
 * places from the same constants and helpers, such as sign_figure and history_place, so moving a
 * constant moves a painted socket together with its text. build_target_view makes everything once
 * and returns references into the scene, which the show_ methods then change. The lobby tile
 * reuses the wheel's painters without any clip.
 */
#include "fun_games/fun_target/target_view.h"

#include "app/game.h"
#include "art/cloth.h"
#include "art/emblem.h"
#include "art/readout.h"
#include "art/surfaces.h"
#include "art/type.h"
#include "fun_games/fun_target/wheel_painting.h"
#include "fun_games/time_blink.h"

namespace orvanto::fun::target {

using namespace art;

namespace {

constexpr Cloth midnight{.lit = {0x1F, 0x35, 0x8C}, .shaded = {0x04, 0x07, 0x1E}};
constexpr QColor panel_tint{0x13, 0x22, 0x66};

constexpr QRectF top_bar{0, 0, 1366, 62};
constexpr QRectF bottom_bar{0, 686, 1366, 82};
constexpr QPointF wheel_centre{683, 273};
constexpr QPointF spots_centre{683, 578};
constexpr QRectF info_line{383, 642, 600, 35};
constexpr ChipRow chip_row{.first_centre = {58, 729}, .pitch = 68, .radius = 28};

constexpr QRectF time_sign{29, 86, 372, 164};
constexpr QRectF win_sign{965, 86, 372, 164};
constexpr double sign_border = 30;
constexpr QRectF score_panel{29, 272, 372, 226};
constexpr QRectF history_panel{965, 272, 372, 226};
// Has to be even, for two rows: with 11, history_place would make rows of 5 and put entry 10 in a
// third row, 238 down in a panel 226 high.
constexpr int history_length = 10;
constexpr double history_radius = 27;

constexpr double amount_box_y = 492;
constexpr QRectF amount_plate{-66, -24, 132, 48};
constexpr QRectF amount_well{-36, -18, 96, 36};

// The part of a sign that holds its figure, and the line above it.
QRectF sign_figure(const QRectF& sign)
{
    // For the time sign, at (29, 86) and 372 by 164, this gives (81, 144) and 268 by 66. The
    // heading ends at 142, just above it.
    return sign.adjusted(sign_border + 22, sign_border + 28, -sign_border - 22, -sign_border - 10);
}

QRectF sign_heading(const QRectF& sign)
{
    return {sign.left(), sign.top() + sign_border + 4, sign.width(), 22};
}

// Clockwise round the border.
BulbChain sign_bulbs(const QRectF& sign)
{
    constexpr int across = 11;
    // Two adjoining sides make 3 × chase_length bulbs and the whole border 6 × chase_length, so a
    // chase of that length closes at the first corner without a break. `across` has to stay below
    // 3 × chase_length.
    constexpr int down = 3 * chase_length - across;
    const QRectF track = grown(sign, -sign_border / 2 - 2);
    BulbChain bulbs;
    // Leaves out `to`: the last bulb stands one step short of it, and the next side begins there,
    // so no corner gets two bulbs.
    const auto line_with = [&](QPointF from, QPointF to, int count) {
        for (int bulb = 0; bulb < count; ++bulb)
            bulbs.push_back(from + (to - from) * bulb / count);
    };
    line_with(track.topLeft(), track.topRight(), across);
    line_with(track.topRight(), track.bottomRight(), down);
    line_with(track.bottomRight(), track.bottomLeft(), across);
    line_with(track.bottomLeft(), track.topLeft(), down);
    return bulbs;
}

void paint_sign(QPainter& painter, const QRectF& sign, const QString& heading)
{
    const QRectF board = grown(sign, -sign_border);
    paint_shadow(painter, sign, 18, 10);
    painter.fillPath(rounded(sign, 18), fall(sign, red.darker(165), red.darker(330)));
    painter.strokePath(rounded(grown(sign, -1.5), 17), QPen(brass(sign), 3.5));
    painter.fillPath(rounded(board, 8), fall(board, midnight.shaded, panel_tint));
    painter.strokePath(rounded(board, 8), QPen(brass(board), 2));
    draw_text(painter, sign_heading(sign), heading, caption(14).in(pale_gold));
}

// Entries fill the upper row from left to right, then the lower one. Entry 7 falls in row 1,
// column 2: 186 right and 168 down from the panel's corner, at (1151, 440). Sockets and texts both
// ask here, which keeps them on each other.
QPointF history_place(int entry)
{
    constexpr int per_row = history_length / 2;
    const int row = entry / per_row;
    return history_panel.topLeft() + QPointF(54 + 66 * (entry % per_row), 98 + 70 * row);
}

void paint_history_panel(QPainter& painter)
{
    paint_panel(painter, history_panel, panel_tint);
    draw_text(painter, QRectF(history_panel.topLeft() + QPointF(0, 18), QSizeF(history_panel.width(), 22)),
              "LAST RESULTS", caption(14).in(pale_gold));
    paint_flourish(painter, {history_panel.center().x(), history_panel.top() + 52}, 280);
    for (int entry = 0; entry < history_length; ++entry) {
        const QRectF socket = centred(2 * history_radius, 2 * history_radius).translated(history_place(entry));
        paint_well(painter, socket, history_radius);
        painter.strokePath(rounded(socket, history_radius), QPen(brass(socket), 2));
    }
}

// On both sides of the wheel, whose centre is the origin.
void paint_stars(QPainter& painter)
{
    const std::vector<std::pair<QPointF, double>> stars{{{244, -166}, 13}, {{205, -184}, 6}, {{262, -112}, 6},
                                                        {{260, 108}, 7},   {{228, 196}, 14}, {{166, 222}, 7}};
    for (const auto& [place, radius] : stars) {
        paint_sparkle(painter, place, radius, faded(pale_gold, 0.8));
        paint_sparkle(painter, {-place.x(), place.y()}, radius, faded(pale_gold, 0.8));
    }
}

void paint_fixtures(QPainter& painter)
{
    paint_rays(painter, wheel_centre, 520);
    paint_bar(painter, top_bar);
    paint_bar(painter, bottom_bar);
    paint_title(painter, {30, 8, 300, 46}, "Fun Target", title(40).left());
    draw_text(painter, {860, 8, 340, 46}, "A HIT PAYS STAKE × JOKER × 10", caption(13).right());

    paint_sign(painter, time_sign, "TIME LEFT");
    paint_sign(painter, win_sign, "WIN");
    paint_well(painter, sign_figure(win_sign), 14);
    paint_panel(painter, score_panel, panel_tint);
    paint_history_panel(painter);

    const TextStyle hint = body(14).in(mist);
    const QRectF hints(30, info_line.top(), 1306, info_line.height());
    draw_text(painter, hints, "Keypad 0–9: add a chip   ·   Tab: type an amount", hint.left());
    draw_text(painter, hints, "Enter: confirm   ·   Space: take the win", hint.right());

    // From here on the origin is the wheel's centre, and nothing sets it back, so whatever uses
    // screen coordinates has to be painted before this.
    painter.translate(wheel_centre);
    paint_stars(painter);
    paint_rim(painter);
}

// The callers choose `left` and `width` so that 12 stays free between neighbours: the previous bet
// ends at 586 + 132 = 718 and cancel one starts at 730. The row is divided between
// add_round_controls and build_target_view, so a changed width can concern both.
QRectF bar_button(double left, double width)
{
    return {left, 701, width, 54};
}

RoundControls add_round_controls(Clip& scene)
{
    const QRectF meter(score_panel.topLeft() + QPointF(24, 24), QSizeF(score_panel.width() - 48, 81));
    return {.info = add_info_line(scene, "fortune_info_txt", info_line),
            .balance = add_meter(scene, "fortuneBalance_txt", meter, "BALANCE"),
            .total_bet = add_meter(scene, "fortune_total_bet_txt", meter.translated(0, 97), "TOTAL BET"),
            .total_won =
                scene.add<Text>("fortune_total_won_txt", grown(sign_figure(win_sign), -6), figures(44).in(pale_gold)),
            .bet_ok = scene.add<LitButton>("fortune_bet_ok_btn", bar_button(1062, 132), button_text::bet_ok),
            .take = scene.add<LitButton>("fortune_take_btn", bar_button(1206, 131), button_text::take),
            .exit = scene.add<Button>("fortune_exit_btn", QRectF(1227, 8, 110, 44), button_text::exit),
            .chips = add_chips(scene, "fortune_coin_", coin_values, chip_row),
            .gift_box = &scene.add<GiftBox>("giftBox", QPointF(912, 462)),
            .time_blink = &add_time_blink(scene, sign_figure(time_sign))};
}

std::vector<Text*> add_history(Clip& scene)
{
    std::vector<Text*> texts(history_length);
    for (int entry = 0; entry < history_length; ++entry) {
        const QRectF box = centred(44, 44).translated(history_place(entry));
        texts[entry] = &scene.add<Text>(QString("hst_%1").arg(entry), box, figures(28));
    }
    return texts;
}

// A callout that points down at its spot.
void paint_amount_box(QPainter& painter)
{
    const double foot = amount_plate.bottom();
    QPainterPath notch;
    // The notch begins 1 inside the plate. The overlap lets united() join the two into one
    // outline, with no line across the neck.
    notch.addPolygon(QPolygonF({{-12, foot - 1}, {12, foot - 1}, {0, foot + 11}}));
    const QPainterPath outline = rounded(amount_plate, 12).united(notch);
    paint_shadow(painter, amount_plate, 12, 7);
    painter.fillPath(outline, fall(amount_plate, cream, gold));
    painter.strokePath(outline, QPen(dark_gold, 1.5));
    draw_text(painter, QRectF(QPointF(amount_plate.left(), amount_well.top()), amount_well.bottomLeft()), "+",
              label(28).in(ink));
    painter.fillPath(rounded(amount_well, 8), midnight.shaded);
}

TextInput& add_amount_input(Clip& box)
{
    // The tip reaches 11 below the plate, so the picture needs more room than the plate itself; a
    // margin of 14 holds it.
    box.set_picture({grown(amount_plate, 14), paint_amount_box});
    box.hide();
    return box.add<TextInput>("inputText", amount_well, figures(24), InputRules{.digits_only = true, .max_length = 4});
}

} // namespace

void TargetView::show_seconds(int seconds_left) const
{
    countdown.set_text(countdown_text(seconds_left));
}

void TargetView::show_history(const History& results) const
{
    for (const std::size_t slot : slots_with_entry(results, history.size()))
        history[slot]->set_text(results[slot].text);
}

// `spot` indexes the spots unchecked. The box takes over the spot's x, read in the table and used
// in the scene, so both need the same origin. Its y is fixed: the tip, 35 below 492, ends at 527,
// above the spots' centre at 578.
void TargetView::show_amount_box_over(std::size_t spot) const
{
    amount_box.set_position({spots[spot].clip().position().x(), amount_box_y});
    amount_box.show();
    amount.take_focus();
}

// Clears the amount as well, so that the next opening does not start with digits left from this
// one.
void TargetView::put_amount_box_away() const
{
    amount.clear();
    amount_box.hide();
}

TargetView build_target_view(Clip& scene)
{
    scene.add(QString(), QPointF(), backdrop(midnight, paint_fixtures));
    Clip& table = scene.add();
    Clip& amount_box = scene.add("fortune_addbalance");
    // Braced initialisers run in the order written, so the order of these fields is also the order
    // in which clips are added to the table. The countdown comes after the controls, whose time
    // blink takes up the same rectangle. The amount box hangs on the scene, not on the table, and
    // is added after it.
    return {.marquee =
                table.add<Marquee>(std::vector{rim_bulbs(wheel_centre), sign_bulbs(time_sign), sign_bulbs(win_sign)}),
            .wheel = WheelView(table, wheel_centre),
            .spots = add_spots(table, spots_centre),
            .controls = add_round_controls(table),
            .countdown = table.add<Text>("fortune_time_txt", sign_figure(time_sign), figures(44)),
            .history = add_history(table),
            .previous = table.add<Button>("fortune_previous_btn", bar_button(586, 132), button_text::previous_bet,
                                          Tone::primary),
            .cancel_one = table.add<LitButton>("fortune_cancel_spc", bar_button(730, 154), button_text::cancel_last),
            .cancel_all = table.add<LitButton>("fortune_cancel_bet", bar_button(896, 154), button_text::cancel_all),
            .amount_box = amount_box,
            .amount = add_amount_input(amount_box)};
}

// The upper half of the wheel, rising over the tile's lower edge.
void paint_tile_picture(QPainter& painter)
{
    constexpr int number = 7;
    constexpr int joker = 2;
    paint_cloth(painter, tile_picture_rect, midnight);
    for (const double side : {-1.0, 1.0}) {
        paint_sparkle(painter, {118 * side, -58}, 13);
        paint_sparkle(painter, {92 * side, -74}, 6);
    }
    painter.translate(0, 62);
    painter.scale(0.56, 0.56);
    paint_rim(painter);
    int bulb = 0;
    // Odd bulbs are dim and even ones bright. rim_bulbs returns a multiple of 8, so the
    // alternation also holds where the circle closes.
    for (const QPointF place : rim_bulbs({}))
        paint_bulb(painter, place, ++bulb % 2 == 0 ? 1 : 0.4);
    painter.rotate(resting_angle(number));
    paint_face(painter);
    // Only the face turns: without this step back, the glass, the joker ring, the hub and the
    // pointer would stand tilted by the angle that brings 7 to the pointer.
    painter.rotate(-resting_angle(number));
    paint_glass(painter);
    paint_joker_ring(painter, joker);
    paint_hub(painter);
    draw_text(painter, centred(82, 48).translated(0, 8), QString("%1x").arg(joker), label(38));
    painter.translate(pointer_pivot);
    paint_pointer(painter);
    paint_diamond(painter, 0);
}

} // namespace orvanto::fun::target
