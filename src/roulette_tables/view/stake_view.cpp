/*
 * Creates the controls for staking on the given parent and keeps their look in step with what the
 * caller reports. It holds no stakes: coins_ only remembers which chip clip lies on which spot,
 * with null for none. display_coin() fills and clears those entries, and lift_coin() gives one
 * away. The hint shares the row with the buttons, so both methods that show or hide buttons end by
 * placing it anew.
 */
#include "roulette_tables/view/stake_view.h"

#include "art/chip.h"
#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/view/layout.h"

#include <algorithm>

namespace orvanto::roulette {

using namespace art;

namespace {

constexpr double chip_radius = 30;
constexpr QPointF first_chip{56, 724};
constexpr QPointF chip_pitch{73, 0};
constexpr QPointF off_stage{-500, -500};

constexpr double coin_radius = 29;
constexpr double coin_scale = 0.6;
// The lowest stake that each of a coin's frames stands for.
constexpr std::array<Points, 8> stake_bands{1, 5, 10, 50, 100, 500, 1000, 5000};
// From here on a stake is written on a label across the chip.
constexpr Points outgrows_inlay = 100;

// Four equal boxes with gaps of 7, counted from 0 at the left. Each is 122.75 wide, so place 1
// starts 129.75 to the right of place 0.
QRectF button_box(int place)
{
    constexpr double gap = 7;
    const QRectF row = grown(layout::button_row, -gap);
    const double width = (row.width() - 3 * gap) / 4;
    return {row.left() + place * (width + gap), row.top(), width, row.height()};
}

// Up to four digits stay clear of the chip on the next spot.
QRectF figure_box(Points stake)
{
    return centred(stake < 10000 ? 44 : 54, 22);
}

Frames coin_frames()
{
    Frames frames;
    for (const Points band : stake_bands) {
        frames.push_back(Picture::disc(1.25 * coin_radius, [band](QPainter& painter) {
            paint_chip(painter, coin_radius, chip_colour(band));
            // Stakes of 10000 and more fall in the last band, so its wider label matches the wider
            // box that figure_box gives them.
            const QRectF label = centred(band < stake_bands.back() ? 48 : 56, 23);
            if (band >= outgrows_inlay)
                painter.fillPath(rounded(label, 8), fall(label, Qt::white, cream));
        }));
    }
    return frames;
}

// It stands at the chip's centre and points down at it from above.
Picture arrow()
{
    // The tip is at -38 and a chip's radius is 30, which leaves a gap of 8 above the rim.
    return {{-14, -55, 28, 19}, [](QPainter& painter) {
                QPainterPath head;
                head.addPolygon(QPolygonF({{-11, -52}, {11, -52}, {0, -38}, {-11, -52}}));
                painter.fillPath(head, fall(head.boundingRect(), pale_gold, gold));
                painter.strokePath(head, QPen(ink, 1.2));
            }};
}

Picture button_glow(QSizeF size)
{
    const QRectF face = centred(size);
    return {grown(face, button_margin), [face](QPainter& painter) {
                paint_halo(painter, face, 11, button_margin, pale_gold);
                painter.fillPath(rounded(face, 11), faded(gold, 0.22));
                painter.strokePath(rounded(face, 11), QPen(pale_gold, 3));
            }};
}

} // namespace

// Members are initialised in the order of their declaration: the glow needs the remove button, and
// coins_ needs the board's spots, so those must stay declared earlier.
StakeView::StakeView(Clip& parent, const ControlNames& names)
    : board(parent, single_zero_board(), layout::board)
    , racetrack(parent, single_zero_racetrack(), layout::racetrack)
    , rebet_button(parent.add<DimmingButton>(names.prefix + "rebet_btn", button_box(0), "REBET"))
    , double_up_button(parent.add<Button>(names.prefix + "doubleUp_btn", button_box(1), "DOUBLE"))
    , remove_button(parent.add<Button>(names.prefix + "remove_btn", button_box(2), "REMOVE"))
    , clear_all_button(parent.add<Button>(names.clear_all, button_box(3), "CLEAR"))
    , remove_glow_(remove_button.add(QString(), QPointF(), button_glow(button_box(2).size())))
    , arrow_(parent.add("arrw", QPointF(), arrow()))
    , hint_(parent.add<Text>(QString(), grown(layout::button_row, -10), body(17).in(mist)))
    , coin_frames_(coin_frames())
    , coins_(board.spots().size())
{
    QPointF centre = first_chip;
    for (std::size_t chip = 0; chip < chips.size(); ++chip, centre += chip_pitch)
        chips[chip] = &parent.add<ChipButton>(table_chips[chip].name, centre, table_chips[chip].value, chip_radius);
    // The arrow was added before the chips and would otherwise lie beneath them.
    arrow_.bring_to_front();
    mark_chip(table_chips.front().value);
}

void StakeView::mark_chip(Points value)
{
    // The arrow is parked out of sight first and comes back only if a chip has this value. No chip
    // is worth 0, so marking the remove button leaves every chip on frame 1.
    arrow_.set_position(off_stage);
    for (std::size_t chip = 0; chip < chips.size(); ++chip) {
        const bool is_chosen = table_chips[chip].value == value;
        chips[chip]->go_to_and_stop(is_chosen ? 2 : 1);
        if (is_chosen)
            arrow_.set_position(chips[chip]->position());
    }
    remove_glow_.set_visible(value == 0);
}

void StakeView::display_coin(SpotIndex spot, Points stake)
{
    // The old chip is always replaced, never altered. Its entry is emptied before the clip is
    // removed, so no pointer to a removed clip stays behind.
    if (Clip* old = std::exchange(coins_[spot], nullptr))
        old->remove();
    if (stake <= 0)
        return;

    Clip& coin = board[spot].add("disp_coin");
    coin.set_scale(coin_scale);
    coin.set_frames(coin_frames_);
    // This counts the bands not above the stake, which is the frame number, as frames start at 1.
    // A stake of 75 passes 1, 5, 10 and 50 and gets frame 4; exactly 100 gets frame 5.
    coin.go_to_and_stop(
        static_cast<int>(std::upper_bound(stake_bands.begin(), stake_bands.end(), stake) - stake_bands.begin()));
    coin.add<Text>("txt", figure_box(stake), label(24).in(ink), number_text(stake));
    coins_[spot] = &coin;
}

Clip* StakeView::lift_coin(SpotIndex spot, Clip& layer)
{
    // The entry is emptied, so later calls to display_coin() leave the lifted chip alone and
    // removing it is up to the caller. The result is null if the spot had none.
    Clip* coin = std::exchange(coins_[spot], nullptr);
    if (coin) {
        coin->move_into(layer);
        // The chip takes its spot's own position, so it stays in place only if `layer` has the
        // same origin as the spots' parent.
        coin->set_position(board[spot].position());
    }
    return coin;
}

void StakeView::show_open(bool open)
{
    // Only the hint's words and the hand cursors change here.
    hint_.set_text(open ? "Choose a chip, then place it on the table" : "Betting is closed");
    for (const auto* controls : {&board.spots(), &racetrack.cells()}) {
        for (Clip* control : *controls)
            control->set_hand_cursor(open);
    }
}

void StakeView::show_rebet_button(bool shown)
{
    rebet_button.set_visible(shown);
    show_hint_if_room();
}

void StakeView::show_stake_buttons(bool shown)
{
    for (Clip* button : {&double_up_button, &remove_button, &clear_all_button})
        button->set_visible(shown);
    show_hint_if_room();
}

// The hint stands in the buttons' row while they leave it room.
void StakeView::show_hint_if_room()
{
    // With the rebet button showing, 129.75 of the row is taken and the hint moves right by half
    // of that, to the middle of the rest.
    const double taken = rebet_button.is_visible() ? button_box(0).right() - layout::button_row.left() : 0;
    hint_.set_position(layout::button_row.center() + QPointF(taken / 2, 0));
    // The clear button stands for all three stake buttons, since show_stake_buttons() switches
    // them together.
    hint_.set_visible(!clear_all_button.is_visible());
}

} // namespace orvanto::roulette
