/*
 * Paints the bets with their returns and limits as a table, and notes on play beneath it. All of
 * it is the page's fixed print, so the class adds no children of its own. The figures come from
 * terms_of, min_value and the table's profile rather than from text written here. The notes start
 * below the last row and share out the height that is left.
 */
#include "roulette_tables/view/rules_page.h"

#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/stakes.h"
#include "roulette_tables/view/layout.h"
#include "roulette_tables/view/stake_view.h"

namespace orvanto::roulette {

using namespace art;

namespace {

struct Bet {
    SpotKind kind;
    const char* name;
    const char* covers;
};

// The order here is the order of the rows, and list_box takes its height from the number of bets:
// nine rows of 36 make 324.
constexpr std::array bets{
    Bet{SpotKind::straight, "Straight", "One number"},
    Bet{SpotKind::split, "Split", "Two neighbouring numbers"},
    Bet{SpotKind::trio, "Trio", "0, 1, 2 or 0, 2, 3"},
    Bet{SpotKind::street, "Street", "Three numbers in a row"},
    Bet{SpotKind::corner, "Corner", "Four numbers that meet"},
    Bet{SpotKind::line, "Line", "Two neighbouring streets"},
    Bet{SpotKind::column, "Column", "Twelve numbers, marked 2 to 1"},
    Bet{SpotKind::dozen, "Dozen", "1 to 12, 13 to 24 or 25 to 36"},
    Bet{SpotKind::even_chance, "Even chance", "Red, black, odd, even, low or high"},
};

constexpr std::array<PageColumn, 5> columns{
    {{"BET", 240, 170}, {"COVERS", 420, 320}, {"RETURNS", 750, 116}, {"MINIMUM", 880, 116}, {"MAXIMUM", 1010, 116}}};
constexpr double row_height = 36;
constexpr QRectF list_box{216, 218, 934, bets.size() * row_height};
constexpr double note_pitch = 30;
// Where the notes must end, clear of the sheet's edge. With many notes they close up.
constexpr double notes_bottom = layout::page.bottom() - 24;

// Words stand flush left, figures flush right.
TextStyle aligned(const TextStyle& style, std::size_t column)
{
    // The first two columns, BET and COVERS, hold words. Headings pass through here too, so each
    // stands on the same side as its cells.
    return column < 2 ? style.left() : style.right();
}

void paint_bets(QPainter& painter, Points table_minimum)
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        draw_text(painter, columns[i].cell(list_box.top() - 34, 28), columns[i].heading,
                  aligned(caption(14).in(gold), i));
    paint_well(painter, grown(list_box, 3));

    // Styles and cells are matched to the columns by index, so a new or moved column must change
    // in all three arrays.
    const std::array styles{label(18), body(17).in(mist), figures(18).in(gold), figures(18), figures(18)};
    for (std::size_t row = 0; row < bets.size(); ++row) {
        const Bet& bet = bets[row];
        const SpotTerms terms = terms_of(bet.kind);
        const double top = list_box.top() + static_cast<double>(row) * row_height;
        const std::array<QString, columns.size()> cells{bet.name, bet.covers, number_text(terms.bet_val) + " ×",
                                                        number_text(min_value(bet.kind, table_minimum)),
                                                        number_text(terms.max_value)};
        if (row % 2 == 0)
            painter.fillPath(rounded({list_box.left(), top, list_box.width(), row_height}, 7), shine(0.06));
        for (std::size_t i = 0; i < columns.size(); ++i)
            draw_text(painter, columns[i].cell(top, row_height), cells[i], aligned(styles[i], i));
    }
}

// The minimum holds for a press on the board. The racetrack takes any chip, so it may stake less.
std::optional<QString> racetrack_minimum_note(Points table_minimum)
{
    // With a minimum of 50 the text reads "2, 5 or 10", with 5 it is just "2", and with 2 no chip
    // is smaller and there is no note. The ascending order comes from table_chips.
    QStringList smaller_chips;
    for (const TableChip& chip : table_chips) {
        if (chip.value < table_minimum)
            smaller_chips.append(number_text(chip.value));
    }
    if (smaller_chips.isEmpty())
        return std::nullopt;
    // The last value is taken off first so that it can follow "or" instead of a comma.
    const QString last = smaller_chips.takeLast();
    const QString chips = smaller_chips.isEmpty() ? last : smaller_chips.join(", ") + " or " + last;
    return QString("A racetrack press takes any chip, so it may leave %1 on a bet whose minimum is %2.")
        .arg(chips, number_text(table_minimum));
}

void paint_notes(QPainter& painter, Points table_minimum, const QStringList& how_to_play)
{
    QStringList notes{"A return includes the stake. On 0, only the bets that cover 0 win.",
                      "A number on the racetrack stakes itself and two neighbours on each side; a sector stakes its "
                      "part of the wheel."};
    if (const std::optional<QString> note = racetrack_minimum_note(table_minimum))
        notes.append(*note);
    notes.append("To take a stake back, right-click it, or press REMOVE and then the stake.");

    notes += how_to_play;
    const double top = list_box.bottom() + 20;
    // The notes have 154 units, from 562 to 716. Five fit at the full pitch of 30, while six close
    // up to about 25.7. Three notes are always present, so the division is never by zero.
    const double pitch = std::min(note_pitch, (notes_bottom - top) / static_cast<double>(notes.size()));
    // The text starts 24 in from the list's edge, which leaves room for the bullet at 10, and ends
    // flush with the list.
    QRectF line(list_box.left() + 24, top, list_box.width() - 24, pitch);
    for (const QString& note : notes) {
        painter.fillPath(circle(3, {list_box.left() + 10, line.center().y()}), gold);
        draw_text(painter, line, note, body(16).left());
        line.translate(0, pitch);
    }
}

} // namespace

// The painting keeps its own copies of the minimum and the lines, as it runs after the
// constructor's arguments may be gone.
RulesPage::RulesPage(const TableProfile& profile, const Picture& veil, const QStringList& how_to_play)
    : Page(profile.names.rules, veil, profile.title + " Rules", "close_btn",
           [minimum = profile.minimum, how_to_play](QPainter& painter) {
               paint_bets(painter, minimum);
               paint_notes(painter, minimum, how_to_play);
           })
{
}

} // namespace orvanto::roulette
