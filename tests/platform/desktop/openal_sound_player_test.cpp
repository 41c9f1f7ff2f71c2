/*
 * Plays sounds of constant level through the real OpenAL mixer, which writes its output to a wave
 * file, and reads the mix back from there. make_sound() puts Ogg Vorbis files into the directory
 * that the player reads, levels_heard() reduces the recording to a list of steady levels, and
 * comes_to() polls that list until it ends in the one expected. Levels add up in the mix, so the
 * number heard tells which sounds are playing.
 */
#include "platform/desktop/openal_sound_player.h"

#include "platform/desktop/sound_file.h"
#include "tests/platform/desktop/real_world.h"
#include "tests/support/testing.h"

#include <QTemporaryDir>
#include <sndfile.hh>

#include <fstream>

namespace orvanto {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

constexpr int frames_per_second = 44100;

// The test sounds are steady levels, counted in tenths of full scale, so that a mix shows what went into it.
struct Stretch {
    int tenths;
    int seconds;
};

// OpenAL reads its settings once in a process, so all tests record into the same file.
const QTemporaryDir& studio()
{
    static const QTemporaryDir directory;
    return directory;
}

class OpenAlSound : public testing::Test {
protected:
    OpenAlSound()
    {
        // This runs after the members are built, the player included, so OpenAL must not read its
        // settings before the first sound is played.
        std::ofstream(settings_path.toStdString())
            << "drivers = wave\nchannels = stereo\nsample-type = float32\nfrequency = " << frames_per_second
            << "\n[wave]\nfile = " << recording_path.toStdString() << '\n';
    }

    static QString make_sound(const QString& name, const std::vector<Stretch>& stretches)
    {
        QString path = studio().filePath(name + ".ogg");
        SndfileHandle file(path.toStdString(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, frames_per_second);
        for (const Stretch& stretch : stretches) {
            // One second of interleaved stereo, so two equal samples per frame; a stretch of -5
            // tenths becomes samples of -0.5. writef() counts frames and not samples.
            const std::vector second(std::size_t{2} * frames_per_second, static_cast<float>(stretch.tenths) / 10);
            for (int i = 0; i < stretch.seconds; ++i)
                file.writef(second.data(), frames_per_second);
        }
        return path;
    }

    // The levels that the mixer has put out so far, in order, leaving out the passing ones at a sound's edges.
    std::vector<long> levels_heard() const
    {
        constexpr qint64 header_bytes = 68;
        constexpr int steady_samples = 2000;
        QFile file(recording_path);
        std::vector<long> levels;
        if (!file.open(QFile::ReadOnly) || !file.seek(header_bytes))
            return levels;

        long level = 0;
        int run = 0;
        for (float sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample) == sizeof sample;) {
            // Rounding to tenths absorbs the small errors of lossy coding: 0.498 becomes 5.
            const long previous = std::exchange(level, std::lround(sample * 10));
            run = level == previous ? run + 1 : 0;
            // True once per run, so a level held for 20 seconds is listed once. The 2000 samples
            // are 1000 stereo frames, about 23 ms.
            if (run == steady_samples)
                levels.push_back(level);
        }
        return levels;
    }

    [[nodiscard]] bool comes_to(long level) const
    {
        return eventually([&] {
            const std::vector<long> levels = levels_heard();
            return !levels.empty() && levels.back() == level;
        });
    }

    QString settings_path = studio().filePath("alsoft.conf");
    QString recording_path = studio().filePath("recording.wav");
    // Both variables are declared before the player, so they are set before it is built and
    // restored only after it is gone.
    ScopedVariable settings{"ALSOFT_CONF", settings_path.toUtf8()};
    ScopedVariable drivers{"ALSOFT_DRIVERS", "wave"};
    OpenAlSoundPlayer player{studio().path()};
};

TEST_F(OpenAlSound, VoicesOverlapStartAtTheirOffsetAndStopTogether)
{
    make_sound("low", {{.tenths = 1, .seconds = 20}});
    make_sound("step", {{.tenths = -5, .seconds = 1}, {.tenths = 3, .seconds = 20}});

    player.play("low", 0ms);
    player.play("low", 0ms);
    // A sound without a file must neither add to the mix nor disturb the two that play.
    player.play("missing", 0ms);
    EXPECT_TRUE(comes_to(2));
    // Starting 1.1 s in skips the second at -5 and lands on 3, and 2 + 3 = 5. Played from its
    // beginning, the sound would first give 2 - 5 = -3, which must not have been heard.
    player.play("step", 1100ms);
    EXPECT_TRUE(comes_to(5));
    EXPECT_THAT(levels_heard(), Not(Contains(-3)));

    player.stop_all();
    // A voice that had survived stop_all() would raise this level above 1.
    player.play("low", 0ms);
    EXPECT_TRUE(comes_to(1));
}

TEST_F(OpenAlSound, TheMixerRestsAfterTheLastSoundAndWakesForTheNext)
{
    make_sound("two_steps", {{.tenths = 1, .seconds = 1}, {.tenths = 2, .seconds = 1}});
    make_sound("high", {{.tenths = 4, .seconds = 20}});

    player.play("two_steps", 0ms);
    // The mixer counts as resting when the recording has not grown for half a second. The level of
    // 2 must have been heard as well, so that the quiet before the sound does not pass for the
    // rest after it.
    EXPECT_TRUE(eventually([&] {
        const qint64 before = QFile(recording_path).size();
        run_event_loop_for(500ms);
        return QFile(recording_path).size() == before && testing::Value(levels_heard(), Contains(2));
    }));
    EXPECT_EQ(levels_heard().back(), 0);

    player.play("high", 0ms);
    EXPECT_TRUE(eventually([&] { return testing::Value(levels_heard(), Contains(4)); }));
}

TEST_F(OpenAlSound, WithoutASoundCardItIsSilentInEveryWay)
{
    const auto play_without_card = [&] {
        // Replaces the fixture's wave driver, so that OpenAL looks for a card that does not exist.
        qputenv("ALSOFT_DRIVERS", "alsa");
        std::ofstream(settings_path.toStdString()) << "[alsa]\ndevice = hw:no_such_card\n";
        std::fputs("before, ", stderr);
        player.play("any", 0ms);
        player.stop_all();
        std::fputs("after", stderr);
        // _Exit() runs no destructors, so the child has to remove its temporary directory itself.
        QDir(studio().path()).removeRecursively();
        std::_Exit(0);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a new process, in which OpenAL has read no settings yet
    // Checks only the end of the output, which leaves room for messages printed earlier.
    EXPECT_EXIT(play_without_card(), testing::ExitedWithCode(0), testing::EndsWith("before, after"));
}

TEST_F(OpenAlSound, PeaksBeyondFullScaleAreClippedNotWrapped)
{
    const Samples samples = read_sound_file(make_sound("loud", {{.tenths = 12, .seconds = 1}})).value();
    // The index lies halfway through the 88200 interleaved samples, away from the edges. A level
    // of 1.2 must stop at 32767, where wrapping would give roughly -26000.
    EXPECT_EQ(samples.interleaved.at(frames_per_second), std::numeric_limits<std::int16_t>::max());
}

TEST(SoundLibrary, IsLinkedInAndEverySoundDecodes)
{
    const QFileInfoList files = QDir(":/sounds").entryInfoList();
    // With no files the loop below would pass without having checked anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files)
        EXPECT_FALSE(read_sound_file(file.filePath()).value_or(Samples{}).interleaved.empty()) << file.fileName();
}

} // namespace
} // namespace orvanto
