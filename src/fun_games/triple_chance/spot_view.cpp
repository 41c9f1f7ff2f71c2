/*
 * Paints the looks of a spot and switches between them. SpotArt makes the pictures once for a
 * given size and digit count, and each SpotView builds its clips from them. Once show_stake has
 * run, one look is visible at a time, while the halo lies apart from them on the view's own
 * frames. show_stake must come before show_win, which copies the label it left.
 */
#include "fun_games/triple_chance/spot_view.h"

#include "art/surfaces.h"
#include "art/type.h"

namespace orvanto::fun::triple {

using namespace art;

namespace {

// Frames are counted from 1, and the two before this one stay empty, so a spot on frame 1 has no
// halo.
constexpr int halo_frame = 3;
constexpr int pulse_frames = 20;
constexpr double halo_reach = 9;
// Of a staked spot's height, the share that its label keeps.
constexpr double label_share = 0.42;

QRectF label_band(const QRectF& face)
{
    return {face.topLeft(), QSizeF(face.width(), label_share * face.height())};
}

// Begins where label_band ends: of a face 50 high the label keeps the upper 21, and the stake gets
// the rest less a small margin.
QRectF stake_band(const QRectF& face)
{
    return face.adjusted(1.5, label_share * face.height(), -1.5, -0.5);
}

// Figures that fill `band`.
TextStyle in_ink(const QRectF& band)
{
    return label(qRound(0.8 * band.height())).in(ink);
}

void paint_staked(QPainter& painter, const QRectF& face)
{
    painter.fillPath(rounded(face, tile_corner), fall(face, {{0, pale_gold}, {label_share, gold}}));
    const QRectF band = stake_band(face).adjusted(-0.5, 0, 0.5, -0.5);
    painter.fillPath(rounded(band, tile_corner - 1), fall(band, Qt::white, cream));
}

void paint_winning(QPainter& painter, const QRectF& face, double level)
{
    constexpr QColor deep{0x05, 0x52, 0x2A};
    constexpr QColor bright{0x0C, 0x86, 0x44};
    paint_tile(painter, face, mixed(deep, bright, level));
    painter.strokePath(rounded(grown(face, -0.6), tile_corner), QPen(mixed(gold, Qt::white, level), 2.4));
    paint_sparkle(painter, face.topRight() + QPointF(-2, 2), 3 + 5 * level, Qt::white);
}

} // namespace

void paint_tile(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    painter.fillPath(rounded(rect, tile_corner),
                     fall(rect, {{0, colour.lighter(150)}, {0.09, colour.lighter(108)}, {1, colour.darker(140)}}));
}

// The lettering takes the smaller of a height bound and a width bound: three digits on a spot of
// 40 by 30 get min(18, 15.9), rounded to 16. The painters copy the face, so they do not depend on
// this object staying where it is.
SpotArt::SpotArt(QSizeF size, int digits)
    : face(centred(size))
    , lettering(label(qRound(std::min(0.6 * size.height(), 1.35 * size.width() / (digits + 0.4)))).in(Qt::white))
    , staked(face, [rect = face](QPainter& painter) { paint_staked(painter, rect); })
    , winning(pulse(grown(face, halo_reach), pulse_frames,
                    [rect = face](QPainter& painter, double level) { paint_winning(painter, rect, level); }))
    , halo(grown(face, halo_reach),
           [rect = face](QPainter& painter) { paint_halo(painter, rect, tile_corner, halo_reach, pale_gold); })
{
}

SpotView::SpotView(QString name, const QRectF& box, const SpotArt& art)
    : Pressable(std::move(name), box, tile_corner)
    , label_(add<Text>("no_txt", art.face, art.lettering))
    , staked_(add("frm2", QPointF(), art.staked))
    , staked_label_(staked_.add<Text>("no_txt", label_band(art.face), in_ink(label_band(art.face))))
    , stake_(staked_.add<Text>("value_txt", stake_band(art.face), in_ink(stake_band(art.face))))
    , winning_(add("frm3"))
    , winning_label_(winning_.add<Text>("no_txt", art.face, art.lettering))
{
    Frames frames(halo_frame);
    frames.back() = art.halo;
    set_frames(std::move(frames));
    winning_.set_frames(art.winning);
    // The pulse is started once, here; show_win only makes it visible.
    winning_.play();
}

// Going to frame 1 puts out the halo. The plain label is set even when a stake covers it, because
// show_win reads it.
void SpotView::show_stake(const QString& label, Points stake)
{
    go_to_and_stop(1);
    label_.set_text(label);
    if (stake <= 0)
        return show_only(label_);
    staked_label_.set_text(label);
    stake_.set_text(number_text(stake));
    show_only(staked_);
}

void SpotView::show_win()
{
    winning_label_.set_text(label_.text());
    show_only(winning_);
    // Its rim and halo reach over its neighbours.
    bring_to_front();
}

void SpotView::light_up()
{
    go_to_and_stop(halo_frame);
}

// Looks are told apart by address, so `look` must be one of these three clips, or none stays
// visible.
void SpotView::show_only(const Clip& look)
{
    label_.set_visible(&look == &label_);
    staked_.set_visible(&look == &staked_);
    winning_.set_visible(&look == &winning_);
}

} // namespace orvanto::fun::triple
