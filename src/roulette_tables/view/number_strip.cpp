/*
 * Shows the latest results as coloured tokens in a fixed row of slots. Each slot has one token
 * clip with four frames, the empty socket and three colours, and three text fields on the same
 * spot, one for each colour. display() rewrites every slot from the history it is given, so
 * nothing carries over from the call before.
 */
#include "roulette_tables/view/number_strip.h"

#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/board.h"
#include "roulette_tables/view/layout.h"

namespace orvanto::roulette {

using namespace art;

namespace {

constexpr double token_radius = 19;
constexpr double slot_pitch = 52.5;

// Both in the order of PocketColour.
constexpr std::array field_names{"G_", "R_", "B_"};
const std::array token_colours{zero_green.darker(125), red, black};

Picture token(const QColor& colour)
{
    return Picture::disc(token_radius + 1, [colour](QPainter& painter) {
        const QRectF face = centred(2 * token_radius, 2 * token_radius);
        painter.fillPath(circle(token_radius), fall(face, mixed(colour, Qt::white, 0.1), colour.darker(135)));
        painter.strokePath(circle(token_radius), QPen(brass(face), 1.2));
    });
}

Picture socket()
{
    return Picture::disc(token_radius, [](QPainter& painter) {
        painter.fillPath(circle(token_radius - 1), shade(0.25));
        painter.strokePath(circle(token_radius - 1), QPen(faded(gold, 0.2), 1));
    });
}

// An entry without a number, or with one that is no result of the board, counts as black, so its
// text still gets a token and a field.
PocketColour colour_of_entry(const HistoryEntry& entry)
{
    const bool is_result = entry.number && *entry.number < single_zero_board().result_count();
    return is_result ? colour_of(*entry.number) : PocketColour::black;
}

} // namespace

NumberStrip::NumberStrip(QString name)
    : Clip(std::move(name), layout::strip.center())
{
    const QRectF well = centred(layout::strip.size());
    set_picture({grown(well, 1), [well](QPainter& painter) { paint_well(painter, well, well.height() / 2); }});

    // The socket is frame 1 and the colours follow in the order of PocketColour, as display()
    // relies on.
    Frames tokens{socket()};
    for (const QColor& colour : token_colours)
        tokens.push_back(token(colour));
    for (std::size_t i = 0; i < slot_count; ++i) {
        // The slots are spread evenly about the strip's centre: slot 0 stands at -315, slot 6 at 0
        // and slot 12 at 315.
        const QPointF centre(slot_pitch * (static_cast<double>(i) - (slot_count - 1) / 2.0), 0);
        Slot& slot = slots_[i];
        slot.token = &add(QString(), centre);
        slot.token->set_frames(tokens);
        for (std::size_t colour = 0; colour < slot.fields.size(); ++colour)
            slot.fields[colour] =
                &add<Text>(field_names[colour] + QString::number(i), centred(32, 28).translated(centre), label(19));
    }
}

void NumberStrip::display(const History& history)
{
    for (std::size_t i = 0; i < slot_count; ++i) {
        // Slots beyond the history get a blank entry, whose empty text selects the socket.
        const HistoryEntry entry = i < history.size() ? history[i] : HistoryEntry{};
        const auto colour = static_cast<std::size_t>(colour_of_entry(entry));
        Slot& slot = slots_[i];
        slot.token->go_to_and_stop(entry.text.isEmpty() ? 1 : 2 + static_cast<int>(colour));
        // Red has index 1, so it takes frame 3 and the R_ field. The other two fields are emptied,
        // or a number from an earlier colour would remain underneath.
        for (std::size_t field = 0; field < slot.fields.size(); ++field)
            slot.fields[field]->set_text(field == colour ? entry.text : QString());
    }
}

} // namespace orvanto::roulette
