/*
 * Lays out and paints the game's screen, and moves it between its resting and zoomed states. What
 * never changes is painted into one backdrop, and the clips that do change are added over it at
 * places taken from the same constants and helpers, so the two must be moved together. After
 * construction the view is driven from outside: the seconds and histories are written into their
 * texts, and zoom and zoom_out move the clock and tell each board whether it is the zoomed one.
 */
#include "fun_games/triple_chance/triple_chance_view.h"

#include "app/game.h"
#include "art/cloth.h"
#include "art/emblem.h"
#include "art/readout.h"
#include "art/surfaces.h"
#include "art/type.h"
#include "fun_games/time_blink.h"

namespace orvanto::fun::triple {

using namespace art;

namespace {

constexpr Cloth violet_cloth{.lit = {0x5C, 0x2A, 0x94}, .shaded = {0x17, 0x08, 0x2C}};

// No zoomed board reaches the bottom bar or the ends of the top one; the enlarged wheels stop above the info line.
constexpr QRectF top_bar{0, 0, 1366, 68};
constexpr QRectF bottom_bar{0, 668, 1366, 100};
constexpr QRectF previous_bet_box{630, 678, 232, 46};

constexpr QSizeF clock_size{150, 70};
constexpr QRectF zoom_well{785, 84, 174, 66};
// Given as singles, doubles, triples. On the screen the doubles' well is at the left end, the
// singles' next to it and the triples' at the right end.
constexpr PerBoard<QRectF> history_wells{{411, 84, 184, 66}, {19, 84, 372, 66}, {996, 84, 360, 66}};
constexpr int history_length = 5;

constexpr std::array chip_values{2, 5, 10, 25, 50, 100, 500, 1000, 5000};
// The ninth chip is centred at 50 + 8 * 66 = 578 and ends at 606, short of the previous bet button
// at 630. A tenth would run under that button.
constexpr ChipRow chip_row{.first_centre = {50, 720}, .pitch = 66, .radius = 28};

// What is left of a well under its heading.
QRectF inside(const QRectF& well)
{
    return well.adjusted(8, 25, -8, -7);
}

// Both the painted tile and the text over it take their place from here. The doubles' well, 372
// wide, has 356 inside, so each slot has a pitch of 71.2 and a tile 67.2 wide.
QRectF history_slot(Board board, int slot)
{
    const QRectF row = inside(history_wells[board]);
    const double pitch = row.width() / history_length;
    return {row.left() + slot * pitch + 2, row.top(), pitch - 4, row.height()};
}

void paint_headed_well(QPainter& painter, const QRectF& well, const QString& heading)
{
    paint_well(painter, well);
    draw_text(painter, {well.left(), well.top() + 5, well.width(), 16}, heading, caption());
}

// Paints just the empty tiles; add_history puts the texts over them.
void paint_history(QPainter& painter, Board board)
{
    const BoardLayout& layout = layout_of(board);
    paint_headed_well(painter, history_wells[board], "LAST " + layout.title.toUpper() + 'S');
    for (int slot = 0; slot < history_length; ++slot)
        paint_tile(painter, history_slot(board, slot), layout.colour.darker(165));
}

// The place of a square board. While the board is zoomed it holds the clock, and tells how the board is played.
void paint_bay(QPainter& painter, Board board)
{
    // clock_aside is read without a check, so the board given must have a place for the clock
    // beside it.
    const BoardLayout& layout = layout_of(board);
    const QRectF bay = centred(304, layout.plate.height() - 8).translated(layout.clock_aside->x(), layout.home.y());
    const auto line = [&](double top, double height) { return QRectF(bay.left() + 12, top, bay.width() - 24, height); };
    painter.fillPath(rounded(bay, 10), shade(0.28));
    painter.strokePath(rounded(bay, 10), QPen(faded(gold, 0.45), 1.2));
    paint_title(painter, line(186, 44), layout.title, title(42));
    paint_flourish(painter, line(366, 0).center(), 240);
    draw_text(painter, line(388, 160),
              "Press a number to stake on it,\nor an arrow for its whole\nrow or column.\n\nHold to keep staking.",
              body(17).wrapped());

    // It is 38 high and centred on 631, so it ends at 650, above the bottom bar at 668.
    const QRectF plaque = centred(layout.plate.width(), 38).translated(layout.home.x(), 631);
    paint_well(painter, plaque);
    draw_text(painter, plaque, terms_of(board), caption().in(gold));
}

// Later strokes cover earlier ones: the rays and the glow come first, to lie behind everything,
// and each bar is painted before the title or flourishes that stand on it.
void paint_fixtures(QPainter& painter)
{
    paint_rays(painter, wheel_centre, 330);
    paint_glow(painter, wheel_centre + QPointF(0, 8), 230, shade(0.9));
    for (const double side : {-1.0, 1.0}) {
        paint_sparkle(painter, wheel_centre + QPointF(side * 214, -112), 20);
        paint_sparkle(painter, wheel_centre + QPointF(side * 246, -58), 10);
        paint_sparkle(painter, wheel_centre + QPointF(side * 222, 96), 14);
    }
    paint_bay(painter, Board::doubles);
    paint_bay(painter, Board::triples);
    for (const Board board : all_boards)
        paint_history(painter, board);
    paint_headed_well(painter, zoom_well, "WHEEL ZOOM");
    paint_well(painter, inside(zoom_well), 11);

    paint_bar(painter, top_bar);
    paint_title(painter, {535, 8, 300, 48}, "Triple Chance", title(44));
    paint_flourish(painter, {478, 34}, 110);
    paint_flourish(painter, {892, 34}, 110);
    paint_bar(painter, bottom_bar);
    paint_flourish(painter, previous_bet_box.center(), previous_bet_box.width() - 20);
}

// Hands the scene back so that the constructor can add the backdrop within its first initialiser,
// before the wheels and all that follows, which must lie over it.
Clip& with_backdrop(Clip& scene)
{
    scene.add(QString(), QPointF(), backdrop(violet_cloth, paint_fixtures));
    return scene;
}

// A braced list is evaluated from left to right, so the order here is also the order in which the
// clips join the scene. The balance sits in winner_box and the win in score_box.
RoundControls add_round_controls(Clip& scene)
{
    return {.info = add_info_line(scene, "tripple_info_txt", {630, 731, 726, 31}),
            .balance = add_meter(scene.add("winner_box"), "tripple_balance_txt", {19, 7, 206, 53}, "BALANCE"),
            .total_bet = add_meter(scene, "tripple_total_bet_txt", {235, 7, 156, 53}, "TOTAL BET"),
            .total_won = add_meter(scene.add("score_box"), "tripple_total_won_txt", {996, 7, 206, 53}, "WIN"),
            .bet_ok = scene.add<LitButton>("tripple_bet_ok_btn", QRectF(1124, 678, 232, 46), button_text::bet_ok),
            .take = scene.add<LitButton>("tripple_take_btn", QRectF(877, 678, 232, 46), button_text::take),
            .exit = scene.add<Button>("tripple_exit_btn", QRectF(1216, 10, 140, 47), button_text::exit),
            .chips = add_chips(scene, "tripple_fun_coin_", chip_values, chip_row),
            .time_blink = &add_time_blink(scene, centred(clock_size).translated(clock_home))};
}

std::vector<Text*> add_history(Clip& scene, Board board, const QString& prefix)
{
    std::vector<Text*> slots(history_length);
    for (int slot = 0; slot < history_length; ++slot)
        slots[slot] = &scene.add<Text>(prefix + QString::number(slot), history_slot(board, slot), label(22));
    return slots;
}

// A slot past the end of the history gives an empty text. A numbered entry is padded for its
// board, so 7 reads 07 among the doubles; an entry without a number shows its own text.
QString history_text(Board board, const History& history, std::size_t slot)
{
    if (slot >= history.size())
        return {};
    const HistoryEntry& entry = history[slot];
    return entry.number ? label_of(board, *entry.number) : entry.text;
}

} // namespace

void paint_tile_picture(QPainter& painter)
{
    // On the three tiles this gives 5, 25 and 725. Each tile is 13 wider than the one above, 44,
    // 57 and 70, to make room for the extra digit.
    constexpr int result = 725;
    paint_cloth(painter, tile_picture_rect, violet_cloth);
    QRectF tile(-132, -72, 44, 36);
    for (const Board board : all_boards) {
        painter.fillPath(rounded(grown(tile, 1.2), tile_corner + 1), brass(tile));
        paint_tile(painter, tile, layout_of(board).colour);
        draw_text(painter, tile, label_of(board, winning_number(board, result)), label(24).in(Qt::white));
        tile.translate(0, 54);
        tile.setWidth(tile.width() + 13);
    }
    painter.translate(50, 14);
    painter.scale(0.78, 0.78);
    paint_wheels(painter, result);
}

// time_ is added inside the clock clip, so the controls must exist before it. The closing zoom_out
// needs both the clock and the boards, and puts the screen into its resting state.
TripleChanceView::TripleChanceView(Clip& scene, Tweens& tweens)
    : wheels(with_backdrop(scene), tweens)
    , zoom_switch(scene, inside(zoom_well))
    , controls(add_round_controls(scene))
    , previous_bet(
          scene.add<Button>("tripple_previous_btn", previous_bet_box, button_text::previous_bet, Tone::primary))
    , time_(controls.time_blink->add<Text>("tripple_time_txt", grown(centred(clock_size), -10), figures(40)))
    , histories_{add_history(scene, Board::singles, "single_hst_"), add_history(scene, Board::doubles, "double_hst_"),
                 add_history(scene, Board::triples, "tripple_hst_")}
    , boards_{{{scene, Board::singles}, {scene, Board::doubles}, {scene, Board::triples}}}
{
    zoom_out();
}

void TripleChanceView::show_seconds(int seconds_left)
{
    // 75 seconds read 01:15.
    time_.set_text(QString::asprintf("%02d:%02d", seconds_left / 60, seconds_left % 60));
}

// `histories` must hold one history for each board, in the order of Board, because that is how it
// is indexed. Slots that are not listed as having an entry keep the text they had.
void TripleChanceView::show_histories(const Histories& histories)
{
    // The singles say for all three boards which slots have a result.
    for (const std::size_t slot : slots_with_entry(histories.front(), history_length)) {
        for (const Board which : all_boards)
            histories_[which][slot]->set_text(history_text(which, histories[static_cast<std::size_t>(which)], slot));
    }
}

// A board without a place for the clock leaves it where it is. Every board is told its state, so
// going straight from one zoomed board to another also unzooms the first.
void TripleChanceView::zoom(Board which)
{
    Clip& clock = *controls.time_blink;
    clock.set_position(layout_of(which).clock_aside.value_or(clock.position()));
    // Where it was left standing a board may now return, which must not bury it.
    clock.bring_to_front();
    for (const Board each : all_boards)
        board(each).set_zoomed(each == which);
    // Only zoom_out hides these two buttons again, so they stay visible when the player goes from
    // the singles straight to another board.
    if (which == Board::singles)
        show_single_cancels(true);
}

void TripleChanceView::zoom_out()
{
    controls.time_blink->set_position(clock_home);
    for (BoardView& each : boards_)
        each.set_zoomed(false);
    show_single_cancels(false);
}

void TripleChanceView::show_single_cancels(bool shown)
{
    board(Board::singles).cancel_all.set_visible(shown);
    board(Board::singles).cancel_last.set_visible(shown);
}

} // namespace orvanto::fun::triple
