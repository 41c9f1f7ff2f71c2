/*
 * Draws the board's print and keeps a chip with its amount on the spots that hold a stake. Chips
 * are made on the first stake and removed when it falls to zero, with `markers_` recording by spot
 * index what is on show. Lighting works by frame: a spot stands on frame 1 when dark and on frame
 * 2 when lit.
 */
#include "fun_games/roulette/roulette_board.h"

#include "art/chip.h"
#include "art/surfaces.h"
#include "art/type.h"

namespace orvanto::fun {

using namespace art;

namespace {

// Four digits outgrow a chip's inlay, so a stake stands on a label across the chip.
QRectF label_box(QSizeF marker_size)
{
    return centred(0.82 * marker_size.width(), 0.46 * marker_size.height());
}

void paint_marker(QPainter& painter, QSizeF size, const QColor& colour)
{
    // The chip is painted as a circle and squashed to the marker's height. The painter is restored
    // before the label is drawn, so that the label keeps its own proportions.
    painter.save();
    painter.scale(1, size.height() / size.width());
    paint_chip(painter, size.width() / 2, colour);
    painter.restore();
    const QRectF box = label_box(size);
    painter.fillPath(rounded(box, box.height() / 2.5), fall(box, Qt::white, cream));
}

} // namespace

RouletteBoard::RouletteBoard(QString name, const QRectF& box, const roulette::Board& board, QSizeF marker_size)
    : Clip(std::move(name), box.center())
    , board_(board)
    , spots_(*this, board, centred(box.size()))
    , marker_size_(marker_size)
    , markers_(board.size())
{
    const QRectF print = centred(box.size());
    // The board is captured by reference and kept as one in `board_`, so it must outlive this
    // clip. `print` is copied, since painting happens after the constructor has returned.
    set_picture({grown(print, roulette::board_margin),
                 [&board, print](QPainter& painter) { roulette::paint_board(painter, board, print); }});
    set_inviting(false);
}

void RouletteBoard::show_stake(roulette::SpotIndex index, Points stake)
{
    Marker& marker = markers_[index];
    if (stake <= 0) {
        // Both pointers are cleared together, because the amount is a child of the chip. The next
        // stake on this spot then builds a new pair.
        if (Clip* chip = std::exchange(marker, {}).chip)
            chip->remove();
        return;
    }
    if (!marker.chip) {
        const QRectF box = label_box(marker_size_);
        marker.chip = &spot(index).add("coinsss");
        marker.amount = &marker.chip->add<Text>("txt", box, label(qRound(0.38 * marker_size_.width())).in(ink));
    }
    marker.chip->set_picture(chip_picture(stake));
    marker.amount->set_text(number_text(stake));
}

void RouletteBoard::show_stakes(std::span<const Points> stakes)
{
    // The list is in spot order and may not be longer than the board. A shorter one leaves the
    // remaining spots as they were.
    for (roulette::SpotIndex index = 0; index < stakes.size(); ++index)
        show_stake(index, stakes[index]);
}

void RouletteBoard::show_no_stakes()
{
    show_stakes(std::vector<Points>(board_.size()));
}

const Picture& RouletteBoard::chip_picture(Points stake)
{
    const QColor colour = chip_colour(stake);
    const auto paint = [size = marker_size_, colour](QPainter& painter) { paint_marker(painter, size, colour); };
    // One picture is kept per chip colour and shared by the stakes of that colour. Entries of a
    // std::map do not move when others are added, so the returned reference stays valid.
    return chip_pictures_.try_emplace(colour.rgb(), centred(1.25 * marker_size_), paint).first->second;
}

void RouletteBoard::light(roulette::SpotIndex index) const
{
    spot(index).go_to_and_stop(2);
    for (const int number : board_[index].numbers)
        spot(board_.straight(number)).go_to_and_stop(2);
}

void RouletteBoard::put_out(roulette::SpotIndex index) const
{
    spot(index).go_to_and_stop(1);
    // Goes through the straight spots of all results, not just those that this spot covers, so a
    // number lit by way of another spot goes dark as well.
    for (int number = 0; number < board_.result_count(); ++number)
        spot(board_.straight(number)).go_to_and_stop(1);
}

void RouletteBoard::put_all_out() const
{
    for (Clip* each : spots_.spots())
        each->go_to_and_stop(1);
}

void RouletteBoard::set_inviting(bool inviting) const
{
    for (Clip* each : spots_.spots())
        each->set_hand_cursor(inviting);
}

} // namespace orvanto::fun
