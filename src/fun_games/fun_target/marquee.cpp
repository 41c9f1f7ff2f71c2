/*
 * Runs a chasing light along chains of bulbs. The marquee's own frames are empty and serve as a
 * clock: each change of frame calls light_bulbs, which picks a look for every bulb from the frame
 * number alone.
 */
#include "fun_games/fun_target/marquee.h"

#include "art/surfaces.h"

namespace orvanto::fun::target {

using namespace art;

namespace {

constexpr double glow_radius = 16;
// Ten steps of three frames, which is two full passes of the five-bulb pattern, so the loop closes
// without a jump.
constexpr int frame_count = 30;
constexpr int frames_per_step = 3;
constexpr int held_frame = 29;

Picture bulb(double brightness)
{
    return Picture::disc(glow_radius, [brightness](QPainter& painter) { paint_bulb(painter, {}, brightness); });
}

} // namespace

void paint_bulb(QPainter& painter, QPointF centre, double brightness)
{
    constexpr double radius = 5.6;
    constexpr QColor amber{0xFF, 0xC2, 0x4D};
    constexpr QColor cold_glass{0x9A, 0x62, 0x1C};

    painter.fillPath(circle(radius + 1.6, centre), dark_gold.darker(150));
    paint_glow(painter, centre, glow_radius, faded(amber, 0.12 + 0.8 * brightness));
    painter.fillPath(circle(radius, centre), radial(centre - QPointF(1, 1.5), radius + 1.5,
                                                    {{0, mixed(gold, Qt::white, 0.2 + 0.8 * brightness)},
                                                     {0.55, mixed(cold_glass, cream, 0.1 + 0.9 * brightness)},
                                                     {1, mixed(cold_glass.darker(150), amber, brightness)}}));
}

Marquee::Marquee(const std::vector<BulbChain>& chains)
    : Clip("star_bg")
{
    // By how many bulbs the light has gone past.
    Frames looks{bulb(1), bulb(0.55)};
    // Frame 1 is the brightest, frame 2 its fading trail, and frames 3 to 5 only glimmer.
    looks.resize(chase_length, bulb(0.12));
    for (const BulbChain& chain : chains) {
        for (const QPointF place : chain)
            add(QString(), place).set_frames(looks);
    }
    set_frames(Frames(frame_count));
    light_bulbs();
    play();
}

void Marquee::hold()
{
    go_to_and_stop(held_frame);
}

void Marquee::light_bulbs()
{
    // On frame 4 this is 3 / 3 = 1: the first bulb shows the trail and the second, at look 0, the
    // full light.
    int look = (frame() - 1) / frames_per_step % chase_length;
    for (const auto& bulb : children()) {
        bulb->go_to_and_stop(look + 1);
        // One look back for each bulb; adding 4 instead of subtracting 1 keeps it from going
        // negative.
        look = (look + chase_length - 1) % chase_length;
    }
}

} // namespace orvanto::fun::target
