// The lasting identifier of this device, which every login carries.
#pragma once

#include "platform/stores.h"
#include "platform/system.h"

namespace orvanto {

// Makes and stores one if there is none yet.
QString device_identifier(LocalStores& stores, System& system);

} // namespace orvanto
