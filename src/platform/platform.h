// Everything outside the app, handed in: the real thing in the program, stand-ins in tests and tools.
#pragma once

#include "platform/http.h"
#include "platform/scheduler.h"
#include "platform/sound.h"
#include "platform/stores.h"
#include "platform/system.h"

namespace orvanto {

class Stage;

struct Platform {
    Scheduler& scheduler;
    Stage& stage;
    HttpClient& http;
    SoundPlayer& sound;
    LocalStores& stores;
    ProtectedStore& protected_store;
    System& system;
};

} // namespace orvanto
