/*
 * Builds the racetrack panel and ties its parts together. Pointing at a cell lights a group of
 * cells, leaving it puts them out, and the opener and close button show and hide the panel.
 * Closing also puts the cells out, so the panel never comes back with a group still lit.
 */
#include "fun_games/roulette/racetrack_panel.h"

#include "art/button.h"
#include "art/surfaces.h"

namespace orvanto::fun {

using namespace art;

namespace {

constexpr double close_button_inset = 34;

QRectF track_rect(QSizeF panel)
{
    // The right margin is the wider one, so the track's centre moves 19 to the left. A panel of
    // 470 by 174 leaves room for 400 by 150, and the track takes 400 by 100 of it.
    const QRectF room = centred(panel).adjusted(16, 12, -54, -12);
    return centred(room.width(), std::min(room.height(), room.width() / 4)).translated(room.center());
}

} // namespace

RacetrackPanel::RacetrackPanel(const QRectF& box, const QColor& tint, const roulette::Racetrack& racetrack,
                               Clip& opener)
    : Clip("NB", box.center())
    , cells_(*this, racetrack, track_rect(box.size()))
    , opener_(opener)
{
    const QRectF face = centred(box.size());
    set_picture({grown(face, panel_margin), [=](QPainter& painter) {
                     paint_panel(painter, face, tint);
                     roulette::paint_racetrack(painter, track_rect(face.size()));
                 }});
    set_hit_area(face);

    for (roulette::CellIndex index = 0; index < racetrack.size(); ++index) {
        cell(index).on(Pointer::over, [this, index] { cells_.light_group(index); });
        cell(index).on(Pointer::out, [this] { cells_.put_all_out(); });
    }
    add<CloseButton>("Btn_Close", face.topRight() + QPointF(-close_button_inset, close_button_inset))
        .on(Pointer::click, [this] { close(); });
    opener_.on(Pointer::press, [this] { show(); });
    set_offered(false);
}

void RacetrackPanel::set_offered(bool offered)
{
    opener_.set_visible(offered);
    if (!offered)
        close();
}

void RacetrackPanel::close()
{
    cells_.put_all_out();
    hide();
}

} // namespace orvanto::fun
