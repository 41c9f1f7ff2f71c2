/*
 * Reads a whole sound file into memory as interleaved 16-bit samples. The reader's callbacks all
 * get the QFile on read_sound_file's stack as their untyped pointer, so that file has to outlive
 * the sound handle. Decoding goes through a block of floats, which are clamped before they become
 * integers.
 */
#include "platform/desktop/sound_file.h"

#include <QFile>
#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <limits>

namespace orvanto {
namespace {

// Counts single samples, not frames. It has to be a multiple of the channel count, which it is for
// 1 and 2.
constexpr std::size_t samples_per_read = 4096;

QFile& file_of(void* file)
{
    return *static_cast<QFile*>(file);
}

sf_count_t seek(sf_count_t offset, int whence, void* source)
{
    QFile& file = file_of(source);
    // QFile wants an absolute position: in a file of 1000 bytes, -10 from SEEK_END becomes 990.
    const qint64 origin = whence == SEEK_CUR ? file.pos() : whence == SEEK_END ? file.size() : 0;
    return file.seek(origin + offset) ? file.pos() : -1;
}

// libsndfile cannot open a Qt resource, so it reads through a QFile.
constexpr SF_VIRTUAL_IO qfile_reader{
    .get_filelen = [](void* file) -> sf_count_t { return file_of(file).size(); },
    .seek = seek,
    .read = [](void* bytes, sf_count_t count, void* file) -> sf_count_t {
        return file_of(file).read(static_cast<char*>(bytes), count);
    },
    .tell = [](void* file) -> sf_count_t { return file_of(file).pos(); },
};

// A lossy decoder overshoots on loud peaks, which libsndfile's own conversion would wrap round into a crack.
std::int16_t clipped(float sample)
{
    // 1.2 gives 32767 and -1.2 gives -32767, so -32768 is never produced.
    return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * std::numeric_limits<std::int16_t>::max());
}

} // namespace

std::optional<Samples> read_sound_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return std::nullopt;

    SF_VIRTUAL_IO reader = qfile_reader;
    SndfileHandle sound(reader, &file);
    if (sound.error() != SF_ERR_NO_ERROR || sound.channels() > 2)
        return std::nullopt;

    Samples samples{.channels = sound.channels(), .frames_per_second = sound.samplerate()};
    std::array<float, samples_per_read> block{};
    for (sf_count_t count = 0; (count = sound.read(block.data(), block.size())) > 0;)
        std::transform(block.begin(), block.begin() + count, std::back_inserter(samples.interleaved), clipped);
    return samples;
}

} // namespace orvanto
