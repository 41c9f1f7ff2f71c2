/*
 * Builds a clip of 16 painted frames whose halo and fill redden with one shared pulse level,
 * inside a rim that stays the same.
 */
#include "fun_games/time_blink.h"

#include "art/surfaces.h"

namespace orvanto::fun {

using namespace art;

Clip& add_time_blink(Clip& parent, const QRectF& box)
{
    constexpr double corner = 14;
    constexpr double glow_reach = 14;
    constexpr int frame_count = 16;
    constexpr QColor alarm{0xFF, 0x45, 0x3A};

    const QRectF face = centred(box.size());
    Clip& clip = parent.add("time_blink", box.center());
    clip.set_frames(pulse(grown(face, glow_reach), frame_count, [=](QPainter& painter, double level) {
        paint_shadow(painter, face, corner, 5);
        paint_halo(painter, face, corner, glow_reach, faded(alarm, level));
        painter.fillPath(rounded(face, corner),
                         fall(face, mixed(ink, red, 0.5 * level), mixed(black, red, 0.8 * level)));
        // The pen is 3 wide and centred on its path, so the 1.5 inset keeps the rim's outer edge
        // on the face's.
        painter.strokePath(rounded(grown(face, -1.5), corner - 1), QPen(brass(face), 3));
    }));
    return clip;
}

} // namespace orvanto::fun
