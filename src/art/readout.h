// Figures and messages on show. Boxes are in the parent's units; each call returns the named text.
#pragma once

#include "platform/stage/text.h"

namespace orvanto::art {

// A small heading with a value under it, flush left, for a bar.
Text& add_readout(Clip& parent, QString name, const QRectF& box, const QString& heading, const TextStyle& style);

// A heading with a figure under it, centred in a well.
Text& add_meter(Clip& parent, QString name, const QRectF& box, const QString& heading);

// One line of message in a well.
Text& add_info_line(Clip& parent, QString name, const QRectF& box);

} // namespace orvanto::art
