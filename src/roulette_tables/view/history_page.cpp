/*
 * Fills a scrolling pane with one row for each play handed to open_with, and writes the sums
 * staked and won beneath it. Headings, wells and the word TOTAL belong to the page's fixed print,
 * while list() renews the rows, the note and the sums. Both parts are placed by the same
 * PageColumn constants, so a heading, its cells and its total stay in line. close() empties the
 * list, so open_with() needs all the plays again each time.
 */
#include "roulette_tables/view/history_page.h"

#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/art/pocket.h"

namespace orvanto::roulette {

using namespace art;

namespace {

constexpr double row_pitch = 41;
// Half a row shows at the bottom, as a sign that there is more.
constexpr QRectF pane_box{216, 218, 934, 10.5 * row_pitch};
constexpr double totals_top = 666;
constexpr double totals_height = 48;

// Left and width are in stage units. The print uses them as they are, but add_row shifts them into
// the pane, where RESULT starts at 616 - 216 = 400.
constexpr PageColumn number_column{"NO.", 226, 80};
constexpr PageColumn hand_column{"HAND", 316, 290};
constexpr PageColumn result_column{"RESULT", 616, 120};
constexpr PageColumn staked_column{"PLAYED", 756, 184};
constexpr PageColumn won_column{"WON", 956, 184};

void paint_print(QPainter& painter)
{
    for (const PageColumn& column : {number_column, hand_column, result_column, staked_column, won_column})
        draw_text(painter, column.cell(pane_box.top() - 34, 28), column.heading, caption(14).in(gold));
    paint_well(painter, grown(pane_box, 3));
    draw_text(painter, result_column.cell(totals_top, totals_height), "TOTAL", caption(14).in(gold));
    for (const PageColumn& column : {staked_column, won_column})
        paint_well(painter, column.cell(totals_top, totals_height));
}

QRectF total_box(const PageColumn& column)
{
    return grown(column.cell(totals_top, totals_height), -8);
}

Picture stripe()
{
    const QRectF row(0, 0, pane_box.width(), row_pitch);
    // The rectangle is captured by value because the painting runs after this function has
    // returned.
    return {row, [row](QPainter& painter) { painter.fillPath(rounded(row, 7), shine(0.06)); }};
}

Picture result_token(int result)
{
    const QRectF token = centred(52, 30);
    return {grown(token, 1), [=](QPainter& painter) {
                painter.fillPath(rounded(token, 15), pocket_colour(result));
                painter.strokePath(rounded(token, 15), QPen(faded(gold, 0.7), 1));
            }};
}

} // namespace

HistoryPage::HistoryPage(QString name, const Picture& veil)
    : Page(std::move(name), veil, "Play History", "Btn_Close", paint_print)
    , pane_(add<ScrollPane>("historyscrlpane", pane_box, "history_mc"))
    , note_(add<Text>("history_note", QRectF(pane_box.left() + 10, totals_top, 380, totals_height),
                      body(16).in(mist).left()))
    , total_staked_(add<Text>("ttbtTxt", total_box(staked_column), figures(22)))
    , total_won_(add<Text>("ttwinTxt", total_box(won_column), figures(22).in(gold)))
    , stripe_(stripe())
{
}

void HistoryPage::open_with(const std::vector<GameSummaryRow>& plays)
{
    list(plays);
    open();
}

void HistoryPage::close()
{
    // Listing nothing removes the rows and sets both sums to 0, so the hidden page keeps no old
    // plays.
    list({});
    hide();
}

void HistoryPage::list(const std::vector<GameSummaryRow>& plays)
{
    // The loop ends only because remove() takes the child out of children().
    while (!pane_.content().children().empty())
        pane_.content().children().back()->remove();

    int count = 0;
    Points staked = 0;
    Points won = 0;
    for (const GameSummaryRow& play : plays) {
        add_row(count++, play);
        staked = add_points(staked, play.staked);
        won = add_points(won, play.won);
    }
    pane_.set_content_height(count * row_pitch);
    total_staked_.set_text(number_text(staked));
    total_won_.set_text(number_text(won));

    // Ten rows take 410 of the pane's 430.5 units and fit whole. The eleventh makes 451, and from
    // there on the note asks to drag.
    if (count == 0)
        note_.set_text("No play with a stake since you came to this table.");
    else
        note_.set_text(count * row_pitch > pane_box.height() ? "Drag the list to see more." : "");
}

void HistoryPage::add_row(int index, const GameSummaryRow& play)
{
    // The top is 0 because the row clip itself carries the vertical offset.
    const auto cell = [](const PageColumn& column) {
        return column.cell(0, row_pitch).translated(-pane_box.left(), 0);
    };
    // Even indices get the stripe, so the first row has one, while index 3 lies at 123 without
    // one.
    Clip& row = pane_.content().add("history_item", QPointF(0, index * row_pitch), index % 2 ? Picture() : stripe_);
    row.add(QString(), cell(result_column).center(), result_token(play.result));
    row.add<Text>("sl_no", cell(number_column), body(18).in(mist), number_text(index + 1));
    row.add<Text>("hand_id", cell(hand_column), body(18), play.hand_id);
    row.add<Text>("ball_id", cell(result_column), label(18), number_text(play.result));
    row.add<Text>("total_play", cell(staked_column), label(18), number_text(play.staked));
    row.add<Text>("win_amount", cell(won_column), label(18).in(play.won > 0 ? gold : mist), number_text(play.won));
}

} // namespace orvanto::roulette
