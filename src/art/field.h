// A text input in a well, whose rim lights up while it has the focus.
#pragma once

#include "platform/stage/text_input.h"

namespace orvanto::art {

// `box` is in the parent's units. `heading`, if any, stands just above it.
TextInput& add_field(Clip& parent, QString name, const QRectF& box, const QString& heading, InputRules rules = {});

} // namespace orvanto::art
