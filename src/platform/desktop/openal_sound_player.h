// Plays library sounds through OpenAL. Without a sound card it is silent, and while nothing plays it costs nothing.
#pragma once

#include "platform/sound.h"

#include <QString>

#include <memory>

namespace orvanto {

// At most one at a time, as OpenAL has one current context.
class OpenAlSoundPlayer final : public SoundPlayer {
public:
    // The sound NAME is the file NAME.ogg in `library`.
    explicit OpenAlSoundPlayer(QString library = ":/sounds");
    ~OpenAlSoundPlayer() override;

    void play(std::string_view name, std::chrono::milliseconds offset) override;
    void stop_all() override;

private:
    class Mixer;

    QString library_;
    bool device_tried_ = false; // at the first sound, so that start-up does not wait for it
    std::unique_ptr<Mixer> mixer_;
};

} // namespace orvanto
