// Decodes a sound file into samples.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orvanto {

struct Samples {
    int channels = 0; // 1 or 2
    int frames_per_second = 0;
    std::vector<std::int16_t> interleaved;
};

// `path` may name a Qt resource. Gives nothing for a file that is missing, damaged or neither mono nor stereo.
std::optional<Samples> read_sound_file(const QString& path);

} // namespace orvanto
