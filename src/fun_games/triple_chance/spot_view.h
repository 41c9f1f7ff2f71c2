// One spot of a board, in one of its three looks: its label alone, staked, or winning.
#pragma once

#include "art/button.h"
#include "platform/stage/text.h"
#include "server/number_text.h"

namespace orvanto::fun::triple {

constexpr double tile_corner = 4;

// The enamelled tile on which a spot or a small button stands.
void paint_tile(QPainter& painter, const QRectF& rect, const QColor& colour);

// What all the spots of a board share.
struct SpotArt {
    SpotArt(QSizeF size, int digits);

    QRectF face;
    TextStyle lettering;
    Picture staked;
    Frames winning;
    Picture halo;
};

// The plain tile under it is part of the board's own picture.
class SpotView : public art::Pressable {
public:
    SpotView(QString name, const QRectF& box, const SpotArt& art);

    void show_stake(const QString& label, Points stake);
    void show_win();
    // The halo of a result that has just been spun.
    void light_up();

private:
    void show_only(const Clip& look);

    Text& label_;
    Clip& staked_;
    Text& staked_label_;
    Text& stake_;
    Clip& winning_;
    Text& winning_label_;
};

} // namespace orvanto::fun::triple
