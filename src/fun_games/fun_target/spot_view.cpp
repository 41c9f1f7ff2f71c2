/*
 * Draws the ten spots and switches their looks. All share one strip of frames: 1 to 6 run from
 * dark to lit, and the flashing of a win follows. SpotView only chooses where on that strip its
 * clip stands or plays, and add_spots builds the row.
 */
#include "fun_games/fun_target/spot_view.h"

#include "art/surfaces.h"
#include "art/type.h"
#include "fun_games/fun_target/rules.h"
#include "fun_games/fun_target/wheel_painting.h"

namespace orvanto::fun::target {

using namespace art;

namespace {

// Everything on a spot is measured from the clip's origin, the plaque's middle. The medallion ends
// at y = 14 and the stake's well starts at 19, so they do not touch.
constexpr QRectF plaque{-60, -54, 120, 108};
// Leaves 12 between plaques, just the reach of the glow, so a lit spot does not shine onto its
// neighbours.
constexpr double pitch = 132;
constexpr double corner = 16;
constexpr double glow_reach = 12;
constexpr QRectF stake_well{-49, 19, 98, 27};
constexpr QPointF medallion_centre{0, -17};
constexpr double medallion_radius = 31;

constexpr int plain_frame = 1;
constexpr int lit_frame = 6;
constexpr int win_frames = 20;

void paint_plaque(QPainter& painter, const QColor& top, const QColor& bottom, const QColor& engraving)
{
    const QPainterPath outline = rounded(plaque, corner);
    painter.fillPath(outline, fall(plaque, top, bottom));
    painter.save();
    // Stops the rings at y = 14; the widest would otherwise reach down to 38, into the well.
    painter.setClipRect(plaque.adjusted(4, 4, -4, -40));
    for (const double radius : {39.0, 47.0, 55.0})
        painter.strokePath(circle(radius, medallion_centre), QPen(engraving, 1.6));
    painter.restore();
    painter.strokePath(rounded(grown(plaque, -1), corner - 1), QPen(brass(plaque), 2.4));
    painter.fillPath(rounded(stake_well, 9), QColor(0x12, 0x1C, 0x44));
    paint_well(painter, stake_well, 9);
}

void paint_spot(QPainter& painter, double light)
{
    paint_shadow(painter, plaque, corner, glow_reach / 2);
    paint_halo(painter, plaque, corner, glow_reach, faded(gold, 0.6 * light));
    paint_plaque(painter, mixed({0x23, 0x36, 0x7C}, pale_gold, light),
                 mixed({0x0A, 0x12, 0x38}, {0xBE, 0x8E, 0x30}, light), mixed(faded(gold, 0.18), shade(0.16), light));
}

void paint_winning_spot(QPainter& painter, double level)
{
    paint_halo(painter, plaque, corner, glow_reach, shine(0.45 + 0.55 * level));
    paint_plaque(painter, mixed(red.lighter(125), pale_gold, 0.45 * level), mixed(red.darker(150), red, level),
                 faded(pale_gold, 0.7));
    // The upper sparkles grow from 8 to 22 while the lower ones shrink from 15 to 5, so they
    // twinkle by turns.
    for (const double side : {-1.0, 1.0}) {
        paint_sparkle(painter, {47 * side, -41}, 8 + 14 * level, Qt::white);
        paint_sparkle(painter, {46 * side, 4}, 15 - 10 * level, Qt::white);
    }
}

// Played, a spot lights up and then flashes for good.
Frames spot_frames()
{
    const QRectF bounds = grown(plaque, glow_reach);
    Frames frames;
    for (int frame = plain_frame; frame <= lit_frame; ++frame) {
        // Runs 0, 0.2, 0.4 and so on to 1. The 1.0 forces a fractional division; whole numbers
        // would give 0 until the last frame.
        const double light = 1.0 * (frame - plain_frame) / (lit_frame - plain_frame);
        frames.emplace_back(bounds, [light](QPainter& painter) { paint_spot(painter, light); });
    }
    const Frames flashing = pulse(bounds, win_frames, paint_winning_spot);
    frames.insert(frames.end(), flashing.begin(), flashing.end());
    return frames;
}

Picture medallion(int number)
{
    return Picture::disc(medallion_radius + 2, [number](QPainter& painter) {
        const QRectF face = centred(2 * medallion_radius, 2 * medallion_radius);
        const QColor colour = number_colour(number);
        painter.fillPath(circle(medallion_radius + 1.5), shade(0.55));
        painter.fillPath(circle(medallion_radius), brass(face));
        painter.fillPath(circle(medallion_radius - 3.5), fall(face, colour.lighter(125), colour.darker(170)));
        painter.strokePath(circle(medallion_radius - 4), QPen(shade(0.4), 1));
        // The same figure 1.5 lower and darker, drawn first, serves as its shadow.
        draw_text(painter, face.translated(0, 1.5), QString::number(number), label(36).in(shade(0.5)));
        draw_text(painter, face, QString::number(number), label(36));
    });
}

} // namespace

SpotView::SpotView(Clip& clip, Text& stake)
    : clip_(clip)
    , stake_(stake)
{
}

void SpotView::show_stake(Points stake)
{
    stake_.set_text(number_text(stake));
    set_lit(true);
}

void SpotView::clear()
{
    stake_.clear();
    set_lit(false);
}

void SpotView::set_lit(bool lit)
{
    // Stopping on a frame also ends a win's flashing.
    clip_.go_to_and_stop(lit ? lit_frame : plain_frame);
}

void SpotView::mark_win()
{
    // Plays on from where the clip stands: a lit spot starts flashing at once, a dark one
    // brightens first.
    clip_.play();
}

std::vector<SpotView> add_spots(Clip& parent, QPointF centre)
{
    const Frames frames = spot_frames();
    std::vector<SpotView> spots;
    for (int number = 0; number < number_count; ++number) {
        // The row is centred between numbers 4 and 5, so number 0 stands 132 * 4.5 = 594 to the
        // left and number 9 as far to the right.
        const QPointF place = centre + QPointF(pitch * (number - (number_count - 1) / 2.0), 0);
        Clip& clip = parent.add(QString("fortune_bet%1").arg(number), place);
        // The flashing repeats from frame 7; starting over at frame 1 would darken the spot each
        // time.
        clip.set_frames(frames, lit_frame + 1);
        clip.set_hit_area(plaque);
        clip.add(QString(), medallion_centre, medallion(number));
        // The text belongs to the parent and not to the spot's clip, so its box is moved to the
        // spot's place.
        spots.emplace_back(
            clip, parent.add<Text>(QString("bet_txt%1").arg(number), stake_well.translated(place), figures(20)));
    }
    return spots;
}

} // namespace orvanto::fun::target
