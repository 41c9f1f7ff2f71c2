/*
 * Three kinds of message over the table, each built hidden with its pictures ready. RoundMessage
 * switches between prepared banners, MessageBox takes new words each time, and FailurePanel gets
 * its words once, on construction. No click is handled here: the owner connects the OK button and
 * the failure panel, and hides them again.
 */
#include "roulette_tables/view/notices.h"

#include "art/button.h"
#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/view/layout.h"

namespace orvanto::roulette {

using namespace art;

namespace {

constexpr QRectF banner_rect{-292, -31, 584, 62};
constexpr QRectF box_rect{-180, -86, 360, 172};
constexpr QRectF failure_rect{-320, -170, 640, 300};

Picture banner(const QString& text, const QColor& tint)
{
    return {grown(banner_rect, panel_margin), [=](QPainter& painter) {
                paint_panel(painter, banner_rect, tint);
                paint_title(painter, grown(banner_rect, -22), text, title(34));
            }};
}

QRectF failure_line(double y, double height)
{
    return centred(560, height).translated(0, y);
}

// The button here is only painted. The click belongs to the whole panel, whose hit area and hand
// cursor the constructor sets.
void paint_failure(QPainter& painter, const QString& heading)
{
    paint_panel(painter, failure_rect, red.darker(170));
    paint_title(painter, failure_line(-112, 56), heading, title(48));
    paint_flourish(painter, {0, -70}, 420);
    draw_text(painter, failure_line(8, 30), "Click this panel to return to the lobby.", body(17).in(mist));
    paint_button(painter, centred(240, 54).translated(0, 72), "BACK TO LOBBY", Tone::primary);
}

} // namespace

RoundMessage::RoundMessage(QString name)
    : Clip(std::move(name), layout::racetrack.center())
{
    // Frame numbers start at 1, so each index is one less. bet_accepted also serves as the frame
    // count and must stay the highest number; frames 2 and 3 are left as empty pictures.
    Frames frames(bet_accepted);
    frames[place_bets - 1] = banner("Please place your bets", ink);
    frames[wait_for_next_round - 1] = banner("Please wait for the next round", ink);
    frames[bet_accepted - 1] = banner("Your bet is accepted", zero_green);
    set_frames(std::move(frames));
    hide();
}

void RoundMessage::tell(Frame message)
{
    go_to_and_stop(message);
    show();
}

MessageBox::MessageBox()
    : Clip("Game_Msg", layout::wheel_centre,
           Picture(grown(box_rect, panel_margin), [](QPainter& painter) { paint_panel(painter, box_rect); }))
    , message_(add<Text>("Msg", QRectF(-160, -68, 320, 70), label(21).wrapped()))
    , ok_button_(add<Button>("Btn_Ok", QRectF(-64, 12, 128, 48), "OK", Tone::primary))
{
    set_hit_area(box_rect);
    hide();
}

void MessageBox::tell(const QString& message)
{
    message_.set_text(message);
    show();
}

FailurePanel::FailurePanel(QString name, const Picture& veil, const QString& title, const QString& explanation)
    : Clip(std::move(name), layout::below_top_bar.center(), veil)
{
    // The lambda copies the title, since painting happens after the constructor's arguments are
    // gone.
    add(QString(), QPointF(),
        Picture(grown(failure_rect, panel_margin), [=](QPainter& painter) { paint_failure(painter, title); }));
    add<Text>("explanation", failure_line(-28, 40), body(20), explanation);
    // The hit area is taken from the veil, so its bounds must be drawn around this clip's centre
    // to cover the screen below the top bar.
    set_hit_area(veil.bounds());
    set_hand_cursor(true);
    hide();
}

} // namespace orvanto::roulette
