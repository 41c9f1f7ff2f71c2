// What the app needs of a sound system.
#pragma once

#include <chrono>
#include <string_view>

namespace orvanto {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Starts the library sound `name` on a voice of its own, `offset` into the sound.
    virtual void play(std::string_view name, std::chrono::milliseconds offset) = 0;
    virtual void stop_all() = 0;
};

} // namespace orvanto
