/*
 * Builds the roulette scene and moves it between its normal layout and the one with the big table.
 * add_controls and add_round_controls make the clips at their normal places, and the constructor
 * adds the title, pedestal, halo, diamond, tips and texts round them. is_table_big_ picks one of
 * each pair of places in the layout tables, and move_controls tweens the clips there. The wheel's
 * own size is a separate matter: grow_wheel and shrink_wheel tween its container, and
 * show_small_wheel settles it at rest. The halo behind the wheel doubles as the sign that the
 * wheel is enlarged.
 */
#include "fun_games/fun_roulette/fun_roulette_view.h"

#include "art/emblem.h"
#include "art/readout.h"
#include "art/surfaces.h"
#include "art/type.h"
#include "fun_games/fun_roulette/double_zero_board.h"
#include "fun_games/fun_roulette/fun_roulette_art.h"
#include "fun_games/fun_roulette/fun_roulette_layout.h"
#include "fun_games/time_blink.h"
#include "roulette_tables/art/pocket.h"

namespace orvanto::fun {

using namespace art;
namespace layout = fun_roulette_layout;

namespace {

constexpr QSizeF button_size{184, 44};
constexpr QSizeF bet_ok_size{152, 44};
constexpr QSizeF racetrack_size{690, 140};
// Round on the big table, and at a slant on the normal one.
constexpr QSizeF marker_size{42, 32};

// Shared by the painted caption, the seconds and the blink, so they move together. It has to stay
// inside right_panel, which runs from 1012 to 1352 across.
constexpr QRectF clock_box{1030, 50, 304, 80};
// Sets both the number of painted wells and the number of text clips that show_history fills.
constexpr int history_length = 5;

// Centred on the normal place, because the scene starts in that layout. For bet_ok, 152 by 44
// round (1274.25, 351.4) puts the top left corner at (1198.25, 329.4).
QRectF box_at(const layout::Places& places, QSizeF size)
{
    return centred(size).translated(places.normal);
}

// Boxes 58 wide every 62.5 leave gaps of 4.5. Slot 4, the last, runs from 280 to 338 and so ends
// level with the meters above it.
QRectF history_box(int slot)
{
    return {30 + 62.5 * slot, 178, 58, 46};
}

QColor history_colour(const HistoryEntry& entry)
{
    using Colour = roulette::PocketColour;
    // An entry without a number counts as black, so its text is white like that of a black pocket.
    const Colour colour = entry.number ? roulette::colour_of(*entry.number) : Colour::black;
    if (colour == Colour::green)
        return 0x00CC00;
    return colour == Colour::red ? 0xFF0000 : 0xFFFFFF;
}

// Painted into the backdrop, so only what stands still in both layouts belongs here. The rays come
// first and the bar and panels cover them.
void paint_fixtures(QPainter& painter)
{
    paint_rays(painter, layout::wheel.normal, 470);
    paint_bar(painter, layout::bottom_bar);
    paint_panel(painter, layout::left_panel);
    paint_panel(painter, layout::right_panel);
    draw_text(painter, {history_box(0).topLeft() - QPointF(0, 22), history_box(history_length - 1).topRight()},
              "LAST RESULTS", caption());
    for (int slot = 0; slot < history_length; ++slot)
        paint_well(painter, history_box(slot));
    draw_text(painter, {clock_box.topLeft() - QPointF(0, 26), clock_box.topRight()}, "TIME LEFT", caption());
}

// Frame 6 is its look while the pointer is down on it.
class CancelAllButton : public Button {
public:
    CancelAllButton()
        : Button("roulette_cancel_bet", box_at(layout::cancel_all, button_size), button_text::cancel_all)
    {
        // Five copies of the ordinary picture fill frames 1 to 5, so the held look appended next
        // lands on frame 6.
        Frames frames(held_frame - 1, picture());
        frames.emplace_back(picture().bounds(), [](QPainter& p) {
            paint_button(p, centred(button_size), button_text::cancel_all, Tone::primary);
        });
        set_frames(std::move(frames));
        on(Pointer::press, [this] { go_to_and_stop(held_frame); });
        on(Pointer::press_end, [this] { go_to_and_stop(1); });
    }

private:
    static constexpr int held_frame = 6;
};

RoundControls add_round_controls(Clip& scene)
{
    // Kept in the order of layout::chips, because move_controls pairs the two lists by index.
    std::vector<ChipControl> chips;
    for (const layout::ChipPlaces& place : layout::chips) {
        Clip& chip = scene.add("roulette_coin_" + QString::number(place.value), place.places.normal);
        chip.set_frames(slanted_chip_frames(place.value));
        chip.set_hit_area(centred(slanted_chip_size));
        chip.set_hand_cursor(true);
        chips.push_back({place.value, &chip});
    }
    // Braced initialisers run in the order written, so that is also the order in which these clips
    // join the scene.
    return {.info = add_info_line(scene, "roulette_info_txt", {363, 724, 640, 39}),
            .balance = add_meter(scene, "roulette_balance_txt", {30, 28, 308, 58}, "BALANCE"),
            .total_bet = add_meter(scene, "roulette_total_bet_txt", {30, 94, 308, 58}, "TOTAL BET"),
            .total_won = add_meter(scene, "roulette_total_won_txt", {1030, 154, 176, 66}, "WIN"),
            .bet_ok =
                scene.add<LitButton>("roulette_bet_ok_btn", box_at(layout::bet_ok, bet_ok_size), button_text::bet_ok),
            .take = scene.add<LitButton>("roulette_take_btn", QRectF(1218, 154, 116, 66), button_text::take),
            .exit = scene.add<Button>("roulette_exit_btn", QRectF(1222, 721, 130, 44), button_text::exit),
            .chips = chips,
            .gift_box = &scene.add<GiftBox>("giftBox", QPointF(950, 66)),
            .time_blink = &add_time_blink(scene, clock_box)};
}

RouletteControls add_controls(Clip& scene)
{
    scene.add(QString(), QPointF(), backdrop(fun_roulette_cloth, paint_fixtures));
    // Made ahead of the rest because the racetrack panel takes it by reference.
    Clip& opener = scene.add<Button>("Btn_neighbour", QRectF({14, 721}, button_size), button_text::racetrack);
    // The wheel gets a container of its own, so that wheel, halo and diamond can be moved and
    // squashed as one. The container has no place or scale until show_small_wheel sets them.
    return {.wheel =
                scene.add("container").add<RouletteWheel>(slanted_wheel_centre, slanted_wheel_look(), slanted_bowl()),
            .board = scene.add<RouletteBoard>("roulette_table", box_at(layout::table, layout::table_size),
                                              roulette::double_zero_board(), marker_size),
            .round = add_round_controls(scene),
            .racetrack = scene.add<RacetrackPanel>(box_at(layout::racetrack, racetrack_size), ink,
                                                   roulette::double_zero_racetrack(), opener)};
}

// Just above the backdrop.
Clip& add_on_cloth(Clip& scene, QPointF position, Picture picture)
{
    // These clips are made after the controls, so their depth is set by hand instead of following
    // from the order of creation.
    Clip& clip = scene.add(QString(), position, std::move(picture));
    clip.set_depth(1);
    return clip;
}

// A child of the table, so it moves and stretches with it. It is set playing before it is hidden,
// which leaves mark_result only to place and show it.
Clip& add_tip(Clip& table, QString name, double radius)
{
    Clip& tip = table.add(std::move(name));
    tip.set_frames(roulette::dolly(radius));
    tip.play();
    tip.hide();
    return tip;
}

} // namespace

// Members are initialised in the order of their declaration, and controls must come first:
// container_ is the parent of its wheel, and both tips are added to its board.
FunRouletteView::FunRouletteView(Clip& scene, Tweens& tweens)
    : controls(add_controls(scene))
    , cancel_one(
          scene.add<Button>("roulette_cancel_spc", box_at(layout::cancel_one, button_size), button_text::cancel_last))
    , cancel_all(scene.add<CancelAllButton>())
    , zoom_toggle(scene.add<ZoomSwitch>("roulWheelZoom", box_at(layout::zoom_toggle, button_size)))
    , previous_bet(scene.add<Button>("roulette_previous_btn", QRectF({1020, 721}, button_size),
                                     button_text::previous_bet, Tone::primary))
    , tweens_(tweens)
    , title_(add_on_cloth(scene, {layout::wheel.normal.x(), 32}, fun_roulette_title()))
    , pedestal_(add_on_cloth(scene, layout::wheel.normal, wheel_pedestal()))
    , container_(*controls.wheel.parent())
    , wheel_bg_(container_.add("roulette_wheel_bg", slanted_wheel_centre, wheel_halo()))
    , diamond_(container_.add("diamond", slanted_wheel_centre))
    , tip_(add_tip(controls.board, "tip", 29))
    , tip_0_(add_tip(controls.board, "tip_0", 38))
    , time_(scene.add<Text>("roulette_time_txt", grown(clock_box, -10), figures(50)))
{
    for (int slot = 0; slot < history_length; ++slot)
        history_.push_back(&scene.add<Text>("hst_" + QString::number(slot), grown(history_box(slot), -4), label(28)));
    // The halo was added after the wheel, so it has to be sent to the bottom of the container to
    // lie behind it.
    wheel_bg_.set_depth(0);
    // The cancel buttons, the zoom switch and others were added later and would otherwise lie over
    // the open racetrack.
    controls.racetrack.bring_to_front();
    diamond_.set_frames(turning_diamond());
    controls.board.set_scale(layout::table_scale.normal);
    // Announced now, since the table will be stretched from 0.942 to 1.25 of its height and should
    // be drawn finely enough for that.
    controls.board.set_largest_scale(layout::table_scale.big);
    for (const ChipControl& chip : controls.round.chips)
        chip.clip->set_largest_scale(layout::big_chip_scale);
    show_small_wheel();
}

void FunRouletteView::show_seconds(int seconds_left) const
{
    time_.set_text(countdown_text(seconds_left));
}

void FunRouletteView::show_history(const History& history) const
{
    for (const std::size_t slot : slots_with_entry(history, history_.size())) {
        const HistoryEntry& entry = history[slot];
        history_[slot]->set_text(entry.number ? roulette::pocket_text(*entry.number) : entry.text);
        history_[slot]->set_colour(history_colour(entry));
    }
}

void FunRouletteView::mark_result(int result) const
{
    // The last result may have used the other tip: after a 0, a 17 would leave both showing.
    hide_result();
    Clip& tip = roulette::colour_of(result) == roulette::PocketColour::green ? tip_0_ : tip_;
    // The spot's position is in the board's own units, as is the tip's, so the mark fits both
    // layouts.
    tip.set_position(controls.board.spot(roulette::double_zero_board().straight(result)).position());
    tip.show();
}

void FunRouletteView::hide_result() const
{
    tip_.hide();
    tip_0_.hide();
}

void FunRouletteView::show_big_layout()
{
    set_wheel_visible(false);
    // The chips keep this size for the rest of the visit.
    chip_scale_ = layout::big_chip_scale;
    // The exchange yields the old value, so a second call does not start the tweens again.
    // chip_scale_ has to be set before this, as move_controls reads it.
    if (!std::exchange(is_table_big_, true))
        move_controls();
}

void FunRouletteView::show_normal_layout()
{
    set_wheel_visible(true);
    show_small_wheel();
    if (std::exchange(is_table_big_, false))
        move_controls();
}

void FunRouletteView::move_controls()
{
    // Reads is_table_big_, which callers must change first. A clip given no scale only changes
    // place: the zoom switch goes from (1181.45, 290.95) to (180, 272) in 500 ms.
    const auto move = [this](Clip& clip, const layout::Places& places, std::optional<QSizeF> scale = {}) {
        tweens_.start(clip, {.position = places.when(is_table_big_), .scale = scale, .duration = zoom_time});
    };
    move(controls.board, layout::table, layout::table_scale.when(is_table_big_));
    move(cancel_one, layout::cancel_one);
    move(cancel_all, layout::cancel_all);
    move(zoom_toggle, layout::zoom_toggle);
    move(controls.round.bet_ok, layout::bet_ok);
    move(controls.racetrack, layout::racetrack);
    for (std::size_t chip = 0; chip < layout::chips.size(); ++chip)
        move(*controls.round.chips[chip].clip, layout::chips[chip].places, chip_scale_);
}

void FunRouletteView::set_wheel_visible(bool visible) const
{
    container_.set_visible(visible);
    pedestal_.set_visible(visible);
    // The title does not follow `visible`: it shows whenever the halo is not shown, so it can stay
    // while the wheel is away.
    title_.set_visible(!wheel_bg_.is_shown());
}

void FunRouletteView::grow_wheel() const
{
    wheel_bg_.show();
    title_.hide();
    // Raised before the tween, so that the wheel is drawn for the size it is growing to. From
    // 0.544 by 0.31 to 0.95 by 0.6 it also becomes a little less flat.
    container_.set_largest_scale(layout::wheel_scale.big);
    tweens_.start(container_, {.position = layout::wheel.big, .scale = layout::wheel_scale.big, .duration = zoom_time});
}

void FunRouletteView::shrink_wheel() const
{
    // The halo is on only between grow_wheel and show_small_wheel, so a wheel that is already
    // small is left alone. The halo stays on after the tween until show_small_wheel ends the zoom.
    if (wheel_bg_.is_visible())
        tweens_.start(container_,
                      {.position = layout::wheel.normal, .scale = layout::shrunk_wheel_scale, .duration = zoom_time});
}

void FunRouletteView::show_small_wheel() const
{
    // A tween still running would go on overwriting the position and scale set next.
    tweens_.kill(container_);
    container_.set_position(layout::wheel.normal);
    container_.set_scale(layout::wheel_scale.normal);
    // At rest it is drawn for its own size, which is sharper.
    container_.set_largest_scale(layout::wheel_scale.normal);
    wheel_bg_.hide();
    title_.show();
}

} // namespace orvanto::fun
