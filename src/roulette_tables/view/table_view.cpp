/*
 * Builds a table's controls into the scene, bottom one first, over a single backdrop picture that
 * holds the still parts, from the bars to the bowl of the big wheel. The boxes worked out here
 * place the texts and buttons on the painted plate and top bar, so the two have to change
 * together. Once built, show_result takes a number's place from the stake board, puts the marker
 * there and writes the number on the plate.
 */
#include "roulette_tables/view/table_view.h"

#include "art/readout.h"
#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/art/pocket.h"
#include "roulette_tables/view/layout.h"

namespace orvanto::roulette {

using namespace art;

namespace {

constexpr double tip_radius = 27;
// Just its corner and width are used: the heading fills 546 to 562, the number's box starts at
// 563, and the winnings begin at 613, where that box ends.
constexpr QRectF result_column{216, 546, 226, 96};
constexpr QRectF winval_box{216, 563, 226, 50};
constexpr QRectF total_won_box{216, 613, 226, 30};

// The boxes stand 18 apart: 262 + 170 ends at 432 and the next starts at 450. Widening one means
// moving its right-hand neighbours.
QRectF readout_box(double left, double width)
{
    return {left, 10, width, 44};
}

// Places 0, 1 and 2 start at 1010, 1124 and 1238, with 8 between neighbours.
QRectF top_button_box(int place)
{
    return {1010.0 + 114 * place, 9, 106, 45};
}

// Black would not show on the plate, so black numbers are yellow.
QColor result_colour(int result)
{
    const PocketColour colour = colour_of(result);
    if (colour == PocketColour::green)
        return {0x00, 0xCC, 0x00};
    return colour == PocketColour::red ? QColor(0xFF, 0x00, 0x00) : QColor(0xFF, 0xFF, 0x00);
}

// Fills the small wheel's window until the first ball is launched.
void paint_rosette(QPainter& painter, QPointF centre)
{
    constexpr int petals = 18;
    for (int petal = 0; petal < petals; ++petal) {
        // A petal has 20 degrees to itself, of which 1.5 stay empty at both ends, so petal 1 runs
        // from 21.5 to 38.5. The even count lets strong and faint alternate right round.
        painter.fillPath(ring_sector(24, 36, 360.0 * petal / petals + 1.5, 360.0 / petals - 3).translated(centre),
                         faded(gold, petal % 2 ? 0.2 : 0.5));
    }
    paint_sparkle(painter, centre, 18, faded(gold, 0.7));
}

void paint_result_plate(QPainter& painter)
{
    const QRectF plate = layout::result_plate;
    paint_shadow(painter, plate, 12, 5);
    painter.fillPath(rounded(plate, 12), fall(plate, ink, Qt::black));
    painter.strokePath(rounded(plate, 12), QPen(brass(plate), 2));
    paint_well(painter, grown(layout::small_wheel, -1), 0);
    paint_rosette(painter, layout::small_wheel.center());
    draw_text(painter, {result_column.topLeft(), QSizeF(result_column.width(), 16)}, "WINNING NUMBER", caption());
    for (const double side : {-1.0, 1.0})
        paint_flourish(painter, winval_box.center() + QPointF(76 * side, 0), 64);
}

Picture table_backdrop(const TableProfile& profile)
{
    return backdrop(profile.cloth, [name = profile.title](QPainter& painter) {
        paint_bar(painter, layout::top_bar);
        paint_title(painter, {22, 6, 220, 38}, name, title(36).left());
        draw_text(painter, {23, 44, 60, 14}, "VERSION", caption(10).left());
        paint_bar(painter, layout::bottom_bar);
        paint_racetrack(painter, layout::racetrack);
        paint_board(painter, single_zero_board(), layout::board);
        paint_result_plate(painter);
        // Moves the origin for the bowl, which is painted round it. Nothing moves it back, so
        // whatever is painted in table coordinates has to come before this.
        painter.translate(layout::wheel_centre);
        paint_bowl(painter, big_wheel_shape);
    });
}

} // namespace

// Members are built in the order of their declaration, whatever this list says, so moving one in
// the header changes what covers what. That order also settles what can be used here: `veil_`
// comes before the pages and the failure panel that need it, and `pages` before the two pages
// added to it.
TableView::TableView(Clip& scene, const TableProfile& profile, const QStringList& how_to_play)
    : scene_(scene)
    , cloth(scene.add(QString(), QPointF(), table_backdrop(profile)))
    , version(scene.add<Text>("version_txt", QRectF(80, 44, 40, 14), caption(10).left()))
    , user_name(add_readout(scene, profile.names.prefix + "userName", readout_box(262, 170), "PLAYER",
                            label(22).shrinking_to(least_readable_size)))
    , balance(add_readout(scene, profile.names.prefix + "balance_txt", readout_box(450, 170), "BALANCE",
                          figures(22).in(pale_gold)))
    , total_bets(add_readout(scene, "totalBets_text", readout_box(638, 124), "TOTAL BET", figures(22)))
    , hand_id(add_readout(scene, "hand_id", readout_box(780, 214), "HAND", label(22)))
    , info_button(scene.add<DimmingButton>(profile.names.prefix + "Btn_Info", top_button_box(0), "HISTORY"))
    , rules_button(scene.add<DimmingButton>(profile.names.gamerules, top_button_box(1), "RULES"))
    , home_button(scene.add<Button>("home_btn", top_button_box(2), "HOME"))
    , wheels(scene)
    , winval(scene.add<Text>("winval_timer_txt", winval_box, label(48)))
    , total_won(scene.add<Text>("Total_won_txt", total_won_box, label(22).in(pale_gold)))
    , strip(scene.add<NumberStrip>(profile.names.prefix + "hist_pan"))
    , stakes(scene, profile.names)
    , info(scene.add<Text>("info_txt", layout::info_line, label(18).in(pale_gold)))
    , tip(scene.add(profile.names.tip))
    , gift_box(scene.add<GiftBox>(profile.names.prefix + "giftBox", layout::needle_centre))
    , message(scene.add<RoundMessage>(profile.names.prefix + "Msg"))
    , game_msg(scene.add<MessageBox>())
    , pages(scene.add())
    , rules(pages.add<RulesPage>(profile, veil_, how_to_play))
    , history_page(pages.add<HistoryPage>(profile.names.prefix + "history_pannel", veil_))
    , above_pages(scene.add())
    , flying_chips(scene.add())
    , network_error(add_failure_panel("roulette_networkerror", "Game Interrupted",
                                      "The game could not go on with the game server."))
{
    // The marker's animation is started once, here, so show_result has just to move the marker and
    // show it.
    tip.set_frames(dolly(tip_radius));
    tip.play();
    tip.hide();
}

void TableView::show_result(int result)
{
    // The spot's position is used unconverted, so the board's spots and `tip` must share one set
    // of coordinates.
    tip.set_position(stakes.board[single_zero_board().straight(result)].position());
    tip.show();
    winval.set_colour(result_colour(result));
    winval.set_text(number_text(result));
}

Clip& TableView::add_failure_panel(QString name, const QString& title, const QString& explanation)
{
    return scene_.add<FailurePanel>(std::move(name), veil_, title, explanation);
}

} // namespace orvanto::roulette
