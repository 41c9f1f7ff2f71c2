/*
 * Lays out and paints the panel, and lets its controls be switched on and off together. It counts
 * no spins itself: the count, both buttons and the tick box are public, for the owner to fill and
 * hook up. The plate is drawn in the panel's own coordinates, while the buttons' signs and the
 * tick box are drawn around their own centres.
 */
#include "roulette_tables/view/auto_spin_panel.h"

#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/view/layout.h"

namespace orvanto::roulette {

using namespace art;

namespace {

constexpr QRectF plate{{}, layout::side_column.size()};
// The boxes share the edges 10 and 130. The buttons below keep to them too: 10 to 66 and 74 to
// 130, with a gap of 8.
constexpr QRectF count_box{10, 34, 120, 42};
constexpr QRectF tic_box{10, 134, 120, 44};
constexpr QRectF sign_box{-20, -22, 40, 40};

void paint_plate(QPainter& painter)
{
    paint_well(painter, plate, 14);
    draw_text(painter, {0, 8, plate.width(), 22}, "AUTO SPIN", caption(14).in(gold));
    paint_well(painter, count_box);
    // The stop button covers this while there is a run to stop.
    draw_text(painter, layout::stop_button.translated(-layout::side_column.topLeft()), "Set a number\nand switch on",
              body(13).in(mist).wrapped());
}

Picture tick_box(bool on)
{
    const QRectF face = centred(tic_box.size());
    return {face, [=](QPainter& painter) {
                // Around the centre of a face 120 wide, the box spans -43 to -13 and the word
                // starts at -60 + 60 = 0, so they do not overlap.
                const QRectF box = centred(30, 30).translated(-28, 0);
                painter.fillPath(rounded(box, 7), on ? fall(box, pale_gold, gold) : QBrush(shade(0.6)));
                painter.strokePath(rounded(box, 7), QPen(gold, 1.5));
                if (on)
                    paint_tick(painter, box.center(), ink);
                draw_text(painter, face.adjusted(60, 0, 0, 0), on ? "ON" : "OFF",
                          label(18).in(on ? pale_gold : mist).left());
            }};
}

} // namespace

AutoSpinPanel::AutoSpinPanel()
    : Clip("rltGrn_autoSpin_mc", layout::side_column.topLeft(), Picture(grown(plate, 1), paint_plate))
    , count(add<Text>("txt_count", count_box, figures(28)))
    , minus_button(add<DimmingButton>("btn_minus", QRectF(10, 84, 56, 46), QString()))
    , plus_button(add<DimmingButton>("btn_plus", QRectF(74, 84, 56, 46), QString()))
    , tic(add("tic", tic_box.center()))
{
    minus_button.add<Text>(QString(), sign_box, label(28).in(gold), "−");
    plus_button.add<Text>(QString(), sign_box, label(28).in(gold), "+");
    // Off must come first, since `show_tick` picks the frames by number.
    tic.set_frames({tick_box(false), tick_box(true)});
    tic.set_hit_area(centred(tic_box.size()));
    tic.set_hand_cursor(true);
}

void AutoSpinPanel::set_live(bool live)
{
    set_ignores_pointer(!live);
    minus_button.set_live(live);
    plus_button.set_live(live);
}

} // namespace orvanto::roulette
