// The drawings that are the fun roulette's own: it alone sees its wheel and its chips at a slant.
#pragma once

#include "art/button.h"
#include "art/cloth.h"
#include "fun_games/roulette/roulette_wheel.h"

namespace orvanto::fun {

constexpr art::Cloth fun_roulette_cloth{.lit = {0x86, 0x12, 0x1E}, .shaded = {0x14, 0x04, 0x07}};

// The wheel is drawn round and its holder squashes it, so in these units whatever stands upright is drawn too tall.

// Above the holder's origin, since the bowl's side hangs below it.
constexpr QPointF slanted_wheel_centre{0, -53};
RouletteWheelLook slanted_wheel_look();
// With its side.
Picture slanted_bowl();
// The light behind the enlarged wheel.
Picture wheel_halo();
// It stands on the turret.
Frames turning_diamond();

// In stage units, from the small wheel's position.
Picture wheel_pedestal();
Picture fun_roulette_title();

constexpr QSizeF slanted_chip_size{66, 42};
// Frame 1 is normal, frame 2 chosen.
Frames slanted_chip_frames(int value);

// Frame 1 is on, frame 2 off.
class ZoomSwitch : public art::Button {
public:
    ZoomSwitch(QString name, const QRectF& box);
};

void paint_fun_roulette_tile(QPainter& painter);

} // namespace orvanto::fun
