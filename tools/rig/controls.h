// Finding the named controls of a scene, and where they are on the stage.
#pragma once

#include "platform/stage/clip.h"

namespace orvanto::rig {

// The instance names from the scene down to `clip`, joined with dots. Unnamed groups are passed over.
QString path_of(const Clip& clip);

// The one control whose path is `path` or ends in it. Throws if there is none or more than one.
Clip& find_control(Clip& scene, const QString& path);

// As much of it as the viewports that it lies in let be seen.
QRectF stage_rect_of(const Clip& clip);

// Whether a press at `point` on the stage lands on `clip` or on something within it.
bool is_reached_at(Clip& scene, const Clip& clip, QPointF point);

} // namespace orvanto::rig
