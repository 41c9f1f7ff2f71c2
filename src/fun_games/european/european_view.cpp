/*
 * Lays out the European fun roulette's stage and keeps references to the clips through which its
 * round is shown. Whatever stays the same during play, such as the bars, the bowl and the table of
 * returns, is painted into a backdrop, and add_controls puts the wheel, board, buttons and
 * readouts over it. The constructor then adds the history chips, the dial and the turret's stone.
 * After that, show_seconds and show_history change the frames, texts and sweep of clips that
 * already exist. The lobby tile is painted apart from all this and needs no view.
 */
#include "fun_games/european/european_view.h"

#include "app/game.h"
#include "art/chip.h"
#include "art/cloth.h"
#include "art/emblem.h"
#include "art/readout.h"
#include "art/surfaces.h"
#include "art/type.h"
#include "fun_games/clock_correction.h"
#include "roulette_tables/art/dial.h"
#include "roulette_tables/art/pocket.h"

namespace orvanto::fun {

using namespace art;

namespace {

constexpr Cloth cloth{.lit = {0x10, 0x7C, 0x80}, .shaded = {0x03, 0x2A, 0x31}};

constexpr QRectF top_bar{0, 0, 1366, 66};
constexpr QRectF bottom_bar{0, 672, 1366, 96};
constexpr QPointF wheel_centre{244, 346};
constexpr QRectF board_box{488, 336, 858, 316};
// The racetrack opens over it.
constexpr QRectF plaque{488, 86, 700, 226};
constexpr QPointF dial_centre{1274, 162};

// The bowl in the backdrop and the wheel clip both take their shape from here, so that the one
// keeps fitting the other.
constexpr RouletteWheelLook wheel_look{.shape = {.zero_degrees = 321.06}, .ball_radius = 7.5, .ball_circle = 100};
constexpr roulette::DialScale dial_scale{.seconds = 60, .closes_at = betting_closes_at};

constexpr std::array chip_values{1, 5, 10, 25, 50, 100, 500, 1000};
// Eight chips at this pitch put the last centre at 60 + 7 × 82 = 634 and its edge at 666, clear of
// the previous-bet button at 738.
constexpr ChipRow chip_row{.first_centre = {60, 722}, .pitch = 82, .radius = 32};

constexpr int history_length = 10;
constexpr double history_radius = 28;
// Frames count from 1 in the order in which add_history lists the pictures, so the two must change
// together.
enum HistoryFrame { black_number = 1, red_number, zero };

void paint_returns(QPainter& painter, const QRectF& row)
{
    const QStringList kinds{"NUMBER", "SPLIT", "STREET", "CORNER", "LINE", "DOZEN", "EVENS"};
    // Matched to the names by position. Each factor is 36 divided by the numbers the bet covers: a
    // corner covers 4, hence 9, and an even chance covers 18, hence 2.
    constexpr std::array factors{36, 18, 12, 9, 6, 3, 2};
    QRectF cell(row.topLeft(), QSizeF(row.width() / factors.size(), row.height() / 2));
    for (int kind = 0; kind < kinds.size(); ++kind) {
        draw_text(painter, cell, kinds[kind], caption(11));
        draw_text(painter, cell.translated(0, cell.height()), QString("×%1").arg(factors[kind]), label(18).in(gold));
        cell.translate(cell.width(), 0);
    }
}

void paint_fixtures(QPainter& painter)
{
    // The rays reach from y = 6 to y = 686 and so run under both bars, which have to be painted
    // after them.
    paint_rays(painter, wheel_centre, 340);
    paint_bar(painter, top_bar);
    paint_bar(painter, bottom_bar);
    paint_title(painter, {24, 10, 400, 44}, "European Roulette", title(38).left());

    paint_panel(painter, plaque, cloth.shaded);
    draw_text(painter, plaque.adjusted(0, 22, 0, -184), "LAST RESULTS", caption().in(gold));
    paint_flourish(painter, plaque.center() + QPointF(0, 26), 620);
    paint_returns(painter, plaque.adjusted(24, 158, -24, -22));
    paint_at(painter, dial_centre, 1, roulette::paint_dial_shadow);
    paint_at(painter, wheel_centre, 1, [](QPainter& p) { roulette::paint_bowl(p, wheel_look.shape); });
}

// The disc is a quarter wider than the chip, 35 against 28, to leave room around its edge. The
// number is a text clip of its own, so three pictures serve all the slots.
Picture history_chip(const QColor& colour)
{
    return Picture::disc(1.25 * history_radius, [colour](QPainter& painter) {
        const double inlay = chip_inlay * history_radius + 1;
        paint_chip(painter, history_radius, colour);
        painter.fillPath(circle(inlay), colour.darker(135));
        painter.strokePath(circle(inlay), QPen(gold, 1.2));
    });
}

// Zero has to be tested first, as it is neither red nor black here. An entry without a number does
// not equal 0 and is not looked up either, so it gets the black chip.
HistoryFrame frame_of(const HistoryEntry& entry)
{
    if (entry.number == 0)
        return zero;
    return entry.number && roulette::colour_of(*entry.number) == roulette::PocketColour::red ? red_number
                                                                                             : black_number;
}

// A cut stone on the turret, round whose facets the light runs.
void paint_centre_stone(QPainter& painter, double phase)
{
    constexpr int facets = 8;
    constexpr double radius = 15;
    for (int facet = 0; facet < facets; ++facet) {
        // The facet at the phase is brightest and the one opposite is darkest. At phase 0.25,
        // facet 2 gives fmod 0 and light 1, and facet 6 gives fmod 0.5 and light 0. Adding 1 keeps
        // the argument of fmod from going negative for phases up to 1.
        const double light = std::abs(2 * std::fmod(1.0 * facet / facets + 1 - phase, 1.0) - 1);
        painter.fillPath(ring_sector(radius / 2, radius, 360.0 * facet / facets, 360.0 / facets),
                         mixed(cloth.lit.darker(150), {0xC8, 0xFF, 0xF6}, light * light));
    }
    painter.fillPath(circle(radius / 2), cloth.lit.lighter(150));
    painter.strokePath(circle(radius + 1), QPen(turned_brass(), 3.5));
    // Each facet spans 45 degrees from its start, so 20 degrees further on is near the middle of
    // the brightest one.
    paint_sparkle(painter, polar(0.7 * radius, 360 * phase + 20), 0.8 * radius, Qt::white);
}

RoundControls add_round_controls(Clip& scene)
{
    return {.info = add_info_line(scene, "NewRoul_info_txt", {20, 598, 508, 54}),
            .balance = add_readout(scene, "NewRoulBalance_txt", {488, 9, 220, 48}, "BALANCE", figures(25)),
            .total_bet = add_readout(scene, "NewRoul_total_bet_txt", {738, 9, 200, 48}, "TOTAL BET", figures(25)),
            .total_won = add_readout(scene, "NewRoul_total_won_txt", {968, 9, 210, 48}, "WIN", figures(25).in(gold)),
            .bet_ok = scene.add<LitButton>("NewRoul_bet_ok_btn", QRectF(946, 692, 192, 58), button_text::bet_ok),
            .take = scene.add<LitButton>("NewRoul_take_btn", QRectF(1154, 692, 192, 58), button_text::take),
            .exit = scene.add<Button>("NewRoul_exit_btn", QRectF(1202, 10, 144, 46), button_text::exit),
            .chips = add_chips(scene, "NewRoul_coin_", chip_values, chip_row),
            .gift_box = &scene.add<GiftBox>("giftBox", QPointF(62, 134))};
}

// The backdrop goes in before all other clips. The racetrack's button is made ahead of the braces
// because the panel takes it as an argument; the clips within the braces are added in the order in
// which they are written.
RouletteControls add_controls(Clip& scene)
{
    scene.add(QString(), QPointF(), backdrop(cloth, paint_fixtures));
    Clip& opener = scene.add<Button>("Btn_neighbour", QRectF(1202, 256, 144, 56), button_text::racetrack);
    // The bowl never moves, and is part of the backdrop.
    return {.wheel = scene.add("container", wheel_centre).add<RouletteWheel>(QPointF(), wheel_look, Picture()),
            .board = scene.add<RouletteBoard>(QString(), board_box, roulette::single_zero_board(), QSizeF(32, 32)),
            .round = add_round_controls(scene),
            .racetrack = scene.add<RacetrackPanel>(plaque, cloth.shaded, roulette::single_zero_racetrack(), opener)};
}

} // namespace

// Members are initialised in the order the class declares them, not the order of this list. The
// class must keep controls first, for the backdrop, and dial_ ahead of sweep_ and seconds_, which
// are added to it.
EuropeanView::EuropeanView(Clip& scene)
    : controls(add_controls(scene))
    , centre(scene.add("NewRoul_Center", wheel_centre))
    , previous_bet(scene.add<LitButton>("NewRoul_previous_btn", QRectF(738, 692, 192, 58), button_text::previous_bet))
    , history_(add_history(scene))
    , dial_(scene.add("NewRoul_Timer", dial_centre))
    , sweep_(dial_.add())
    , seconds_(dial_.add<Text>("txt", centred(60, 48), figures(38)))
{
    // The history chips, added after the panel, lie on the plaque over which it opens, and would
    // otherwise cover it.
    controls.racetrack.bring_to_front();
    // One face repeated for every second of the scale, so that show_seconds can use the seconds as
    // a frame number.
    dial_.set_frames(Frames(dial_scale.seconds, roulette::dial_face(dial_scale)));
    centre.set_frames(animation(centred(52, 52), 16, paint_centre_stone));
}

std::vector<EuropeanView::HistoryChip> EuropeanView::add_history(Clip& parent)
{
    constexpr double pitch = 66;
    const Frames frames{history_chip(black.lighter(150)), history_chip(red), history_chip(roulette::pocket_colour(0))};
    std::vector<HistoryChip> chips;
    for (int slot = 0; slot < history_length; ++slot) {
        // Half of the row falls on each side of the plaque's centre: slot 0 is at -4.5 × 66 = -297
        // and slot 9 at +297.
        const QPointF offset((slot - (history_length - 1) / 2.0) * pitch, -26);
        Clip& chip = parent.add("Roulhst_" + QString::number(slot), plaque.center() + offset);
        chip.set_frames(frames);
        chips.push_back({chip, chip.add<Text>("txt", centred(32, 28), label(21))});
    }
    return chips;
}

void EuropeanView::show_seconds(int seconds_left) const
{
    dial_.go_to_and_stop(seconds_left);
    // Drawn anew each second, since sixty frames would keep sixty times the pixels.
    sweep_.set_picture(roulette::dial_sweep(std::min(seconds_left, dial_scale.seconds), dial_scale));
    seconds_.set_text(QString::number(seconds_left));
}

void EuropeanView::show_history(const History& history) const
{
    // The number of chips is passed as the bound, because each slot indexes the history and the
    // chips alike.
    for (const std::size_t slot : slots_with_entry(history, history_.size())) {
        const HistoryEntry& entry = history[slot];
        history_[slot].chip.go_to_and_stop(frame_of(entry));
        history_[slot].number.set_text(entry.number == 0 ? "0" : entry.text);
    }
}

void paint_european_tile(QPainter& painter)
{
    constexpr roulette::WheelShape shape{.zero_degrees = 200};
    paint_cloth(painter, tile_picture_rect, cloth);
    paint_at(painter, {108, 40}, 0.72, [&shape](QPainter& p) {
        roulette::paint_bowl(p, shape);
        roulette::paint_rotor(p, shape);
        // The shift lasts for the rest of this painting, so the ball, drawn about the origin,
        // lands in the pocket of zero.
        p.translate(polar(shape.pocket_radius(), shape.pocket_degrees(0)));
        roulette::paint_ball(p, 8);
    });
    paint_at(painter, {-84, -42}, 1, [](QPainter& p) { paint_valued_chip(p, 26, 25); });
    paint_at(painter, {-112, 2}, 1, [](QPainter& p) { paint_valued_chip(p, 26, 100); });
    paint_at(painter, {-90, 48}, 1, [](QPainter& p) { paint_valued_chip(p, 26, 5); });
}

} // namespace orvanto::fun
