/*
 * Paints the lobby and puts its controls on the scene. The two view constructors add the clips and
 * keep references to them, through which other code attaches handlers and sets texts. The places
 * of the tiles follow from the number of games and the constants below, while the bar and the
 * password panel stand at fixed coordinates.
 */
#include "lobby/lobby_view.h"

#include "art/button.h"
#include "art/emblem.h"
#include "art/field.h"
#include "art/readout.h"
#include "art/surfaces.h"
#include "art/type.h"
#include "platform/stage/stage.h"

namespace orvanto {

using namespace art;

namespace {

constexpr QRectF bar_rect{0, 0, 1366, 76};

constexpr std::size_t tiles_per_row = 4;
constexpr QSizeF tile_size{306, 258};
// From centre to centre, so the gaps are 328 - 306 = 22 across and 282 - 258 = 24 down.
constexpr QSizeF tile_pitch{328, 282};
// The centre of the first row, whose tiles reach from 157 to 415. A second row reaches from 439 to
// 697, just above the status line at 712; a third would not fit.
constexpr double first_row_y = 286;
constexpr double tile_corner = 16;

constexpr QRectF panel_rect{443, 104, 480, 560};

void paint_fixtures(QPainter& painter)
{
    paint_glow(painter, {683, 110}, 260, faded(gold, 0.12));
    paint_title(painter, {483, 96, 400, 44}, "Choose your game", title(36));
    paint_flourish(painter, {400, 120}, 260);
    paint_flourish(painter, {966, 120}, 260);
    paint_bar(painter, bar_rect);

    TextStyle house_name = title(38).left();
    house_name.letter_spacing = 3;
    paint_title(painter, {96, 14, 230, 48}, "ORVANTO", house_name);
    // Moves the origin for what follows, so the emblem comes last: anything painted after it in
    // stage coordinates would be shifted.
    painter.translate(56, 37);
    paint_emblem(painter, 27);
}

// Paints about the tile's own centre, not in stage coordinates; the button's box puts it in its
// place.
void paint_tile(QPainter& painter, const GameTile& tile)
{
    const QRectF face = centred(tile_size);
    paint_shadow(painter, face, tile_corner, panel_margin / 3);
    painter.fillPath(rounded(face, tile_corner), fall(face, {{0.65, {0x1E, 0x27, 0x2F}}, {1, ink}}));

    const QPointF picture_centre(0, face.top() + 7 + tile_picture_rect.height() / 2);
    // The restore takes back both the shift and the clip. Without it the mount, the rim and the
    // titles below would be moved and cut to the picture.
    painter.save();
    painter.translate(picture_centre);
    painter.setClipRect(tile_picture_rect);
    tile.picture(painter);
    painter.restore();

    // The mount rounds the picture's corners off.
    const QPainterPath window = rounded(tile_picture_rect.translated(picture_centre), tile_corner - 5);
    painter.strokePath(rounded(grown(window.boundingRect(), 2), tile_corner - 3), QPen(QColor(0x1E, 0x27, 0x2F), 6));
    painter.strokePath(window, QPen(faded(gold, 0.55), 1));
    painter.strokePath(rounded(grown(face, -1), tile_corner), QPen(brass(face), 2.2));

    // The space under the picture. The title leaves the lowest 20 free and the subtitle takes the
    // lowest 18 of them.
    const QRectF plate = face.adjusted(16, tile_picture_rect.height() + 13, -16, -12);
    paint_title(painter, plate.adjusted(0, 0, 0, -20), tile.title, title(31));
    draw_text(painter, plate.adjusted(0, plate.height() - 18, 0, 0), tile.subtitle.toUpper(), caption(11));
}

// Each row is centred.
QPointF tile_centre(std::size_t tile, std::size_t tile_count)
{
    // With seven games, tile 4 is in row 1, which holds min(4, 7 - 4) = 3 tiles; its column is 0 -
    // (3 - 1) / 2 = -1, so it stands 328 left of the middle at y = 286 + 282 = 568. In the full
    // row the columns run from -1.5 to 1.5, which is why the sum is done in doubles. `tile` must
    // be below `tile_count`, or the unsigned subtraction could wrap.
    const std::size_t row = tile / tiles_per_row;
    const auto in_row = static_cast<double>(std::min(tiles_per_row, tile_count - row * tiles_per_row));
    const double column = static_cast<double>(tile % tiles_per_row) - (in_row - 1) / 2;
    return {stage_rect.center().x() + column * tile_pitch.width(),
            first_row_y + static_cast<double>(row) * tile_pitch.height()};
}

std::vector<Clip*> add_tiles(Clip& scene, const std::vector<Game>& games)
{
    scene.add(QString(), QPointF(), backdrop(salon_cloth, paint_fixtures));
    std::vector<Clip*> buttons;
    for (const Game& game : games) {
        // One button is added per game, so the number of buttons so far is the index of this tile.
        const QRectF box = centred(tile_size).translated(tile_centre(buttons.size(), games.size()));
        Clip& button = scene.add<Pressable>(game.tile.button, box, tile_corner);
        // The picture keeps a copy of the tile, as it may be painted after `games` has gone.
        button.set_picture({grown(centred(tile_size), panel_margin),
                            [tile = game.tile](QPainter& painter) { paint_tile(painter, tile); }});
        buttons.push_back(&button);
    }
    return buttons;
}

// `top` counts from the panel's upper edge: panel_row(138, 52) starts at (487, 242) and is 480 -
// 88 = 392 wide.
QRectF panel_row(double top, double height)
{
    constexpr double margin = 44;
    return {panel_rect.left() + margin, panel_rect.top() + top, panel_rect.width() - 2 * margin, height};
}

Clip& add_password_panel(Clip& scene)
{
    Clip& panel = scene.add("changePwd_bg", QPointF(), Picture(stage_rect, [](QPainter& painter) {
                                painter.fillRect(stage_rect, shade(0.66));
                                paint_panel(painter, panel_rect, salon_cloth.shaded);
                                paint_title(painter, panel_row(28, 50), "Change password", title(36));
                                paint_flourish(painter, panel_row(90, 0).center(), 300);
                            }));
    // The whole stage, not just the panel's 480 by 560, so that the darkened surroundings belong
    // to the panel too.
    panel.set_hit_area(stage_rect);
    panel.hide();
    return panel;
}

} // namespace

// `panel` is declared first because the other controls are added to it. The two buttons share a
// row of 392: CANCEL takes the left 148, CHANGE the right 228, with 16 between them.
PasswordView::PasswordView(Clip& scene)
    : panel(add_password_panel(scene))
    , current(add_field(panel, "crntpassword", panel_row(138, 52), "CURRENT PASSWORD", {.masked = true}))
    , wanted(add_field(panel, "newpassword", panel_row(230, 52), "NEW PASSWORD", {.masked = true}))
    , confirmation(add_field(panel, "confirmpassword", panel_row(322, 52), "NEW PASSWORD AGAIN", {.masked = true}))
    , message(panel.add<Text>("passwordmessage", panel_row(388, 58), body(18).in(warning).wrapped()))
    , submit(panel.add<DimmingButton>("changepassword_btn", panel_row(460, 56).adjusted(164, 0, 0, 0), "CHANGE",
                                      Tone::primary))
    , cancel(panel.add<Button>("cancelpassword_btn", panel_row(460, 56).adjusted(0, 0, -244, 0), "CANCEL"))
    , close(panel.add<CloseButton>("passwordClose", panel_rect.topRight() + QPointF(-42, 42)))
{
}

// Members are built in the order of their declaration, so the backdrop and the tiles are added
// first and the password panel last.
LobbyView::LobbyView(Clip& scene, const std::vector<Game>& games)
    : game_buttons(add_tiles(scene, games))
    , greeting(scene.add<Text>("user_name_txt", QRectF(360, 18, 440, 40),
                               body(22).right().shrinking_to(least_readable_size)))
    , balance(add_meter(scene, "balance_txt", {828, 10, 220, 54}, "BALANCE"))
    , status(scene.add<Text>("error_txt", QRectF(183, 712, 1000, 40), body(20).in(warning)))
    , change_password(scene.add<Button>("Btn_ChangePassword", QRectF(1066, 14, 204, 46), "CHANGE PASSWORD"))
    , close(scene.add<CloseButton>("closeFromLobby", QPointF(1310, 37)))
    , password(scene)
{
}

} // namespace orvanto
