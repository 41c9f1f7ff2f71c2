#include "platform/desktop/openal_sound_player.h"

#include "platform/desktop/sound_file.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <QTimer>

#include <array>
#include <fcntl.h>
#include <map>
#include <unistd.h>
#include <utility>
#include <vector>

namespace orvanto {
namespace {

constexpr std::chrono::milliseconds idle_check_interval{750};

// The sound libraries print a page of complaints for a missing sound card, each in its own way.
class MutedStandardError {
public:
    MutedStandardError()
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError()
    {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

private:
    int original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool is_playing(ALuint voice)
{
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// Gives AL_NONE for a file that cannot be read.
ALuint load_buffer(const QString& path)
{
    const std::optional<Samples> samples = read_sound_file(path);
    if (!samples) {
        qWarning("orvanto: cannot read the sound %s", qUtf8Printable(path));
        return AL_NONE;
    }

    ALuint buffer = AL_NONE;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples->interleaved.data(),
                 static_cast<ALsizei>(samples->interleaved.size() * sizeof(std::int16_t)), samples->frames_per_second);
    return buffer;
}

} // namespace

// An open sound device, with the sounds decoded so far and the voices that play them.
class OpenAlSoundPlayer::Mixer {
public:
    // Gives null where there is no sound card.
    static std::unique_ptr<Mixer> open()
    {
        const MutedStandardError muted;
        ALCdevice* const device = alcOpenDevice(nullptr);
        if (!device)
            return nullptr;

        // The sounds are to be heard as they are, not placed in a room around the listener's head.
        constexpr std::array<ALCint, 3> attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
        if (ALCcontext* const context = alcCreateContext(device, attributes.data()))
            return std::make_unique<Mixer>(device, context);
        alcCloseDevice(device);
        return nullptr;
    }

    Mixer(ALCdevice* device, ALCcontext* context)
        : device_(device)
        , context_(context)
    {
        alcMakeContextCurrent(context_);
        idle_check_.callOnTimeout([this] { pause_if_idle(); });
    }

    ~Mixer()
    {
        stop_all();
        for (const auto& entry : buffers_)
            alDeleteBuffers(1, &entry.second);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void play(const QString& path, std::chrono::duration<float> offset)
    {
        release_ended_voices();
        start_voice(buffer_of(path), offset);
        alcDeviceResumeSOFT(device_);
        idle_check_.start(idle_check_interval);
    }

    void stop_all()
    {
        alDeleteSources(static_cast<ALsizei>(voices_.size()), voices_.data());
        voices_.clear();
    }

private:
    ALuint buffer_of(const QString& path)
    {
        const auto [position, is_new] = buffers_.try_emplace(path);
        if (is_new)
            position->second = load_buffer(path);
        return position->second;
    }

    void start_voice(ALuint buffer, std::chrono::duration<float> offset)
    {
        ALuint voice = AL_NONE;
        alGenSources(1, &voice);
        if (voice == AL_NONE) // all are in use
            return;
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(voice, AL_SEC_OFFSET, offset.count());
        alSourcePlay(voice);
        voices_.push_back(voice);
    }

    void release_ended_voices()
    {
        std::erase_if(voices_, [](ALuint voice) {
            const bool ended = !is_playing(voice);
            if (ended)
                alDeleteSources(1, &voice);
            return ended;
        });
    }

    // A running device mixes silence all day. It is paused one check after the last voice has ended, by when that
    // voice's tail has left the sound card's buffer.
    void pause_if_idle()
    {
        if (voices_.empty()) {
            alcDevicePauseSOFT(device_);
            idle_check_.stop();
        }
        release_ended_voices();
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<QString, ALuint> buffers_;
    std::vector<ALuint> voices_;
    QTimer idle_check_;
};

OpenAlSoundPlayer::OpenAlSoundPlayer(QString library)
    : library_(std::move(library))
{
}

OpenAlSoundPlayer::~OpenAlSoundPlayer() = default;

void OpenAlSoundPlayer::play(std::string_view name, std::chrono::milliseconds offset)
{
    if (!std::exchange(device_tried_, true))
        mixer_ = Mixer::open();
    if (mixer_)
        mixer_->play(library_ + '/' + QString::fromUtf8(name) + ".ogg", offset);
}

void OpenAlSoundPlayer::stop_all()
{
    if (mixer_)
        mixer_->stop_all();
}

} // namespace orvanto
