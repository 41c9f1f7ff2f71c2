// The house's own marks: its emblem, and the salon in which login and lobby stand.
#pragma once

#include "art/cloth.h"

namespace orvanto::art {

constexpr Cloth salon_cloth{.lit = {0x15, 0x4A, 0x4B}, .shaded = {0x04, 0x11, 0x16}};

// A wheel of red and black round a golden O, centred on the origin. Its shadow reaches 1.2 times its radius.
void paint_emblem(QPainter& painter, double radius);

// Faint golden rays that fan out from `centre`.
void paint_rays(QPainter& painter, QPointF centre, double reach);

} // namespace orvanto::art
