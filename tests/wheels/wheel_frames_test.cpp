// What the frames of a turning wheel allocate, counted on every thread.
#include "platform/stage/renderer.h"
#include "tests/support/app_test.h"
#include "tests/wheels/allocation_count.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <numeric>
#include <thread>

namespace orvanto {
namespace {

TEST(AllocationCount, SeesEveryWayOfAllocatingOnEveryThread)
{
    long allocations = 0;
    std::thread other([&] {
        allocation_count::start();
        void* volatile block = std::malloc(8);
        block = std::realloc(block, 4096);
        std::free(block);
        block = std::calloc(2, 8);
        std::free(block);
        block = std::aligned_alloc(64, 64);
        std::free(block);
        block = memalign(64, 64);
        std::free(block);
        void* aligned = nullptr;
        EXPECT_EQ(posix_memalign(&aligned, 64, 64), 0);
        std::free(aligned);
        int* volatile number = new int(7);
        delete number;
        const QString text = QString::fromUtf8("made by the library");
        allocations = allocation_count::stop();
    });
    other.join();
    EXPECT_EQ(allocations, 8);
}

// Logged in, with a record of sounds that has room enough: the stand-in's own bookkeeping is not the app's doing.
struct Player : Rig {
    Player()
    {
        sounds.events.reserve(1000);
        log_in();
    }

    // Plays `count` frames, painting each as the window does, and expects neither the frames' tasks nor the renderer's
    // taking in of the scene to allocate. What runs between frames, such as ticks and replies, is not counted. Returns
    // what painting allocated in each frame, which follows the areas painted and Qt's own ways, and writes it into the
    // test's report under `name`.
    std::vector<long> allocations_to_paint(int count, const std::string& name)
    {
        // The renderer keeps the lists of two frames, so two paintings of the frame before give both their room.
        for (int painting = 0; painting < 2; ++painting)
            paint(renderer_.update(stage.scene(), window_.size()));
        long in_tasks = 0;
        long in_updates = 0;
        std::vector<long> in_paintings;
        for (int frame = 0; frame < count; ++frame) {
            advance(frame_after(now()) - now() - 1ns);
            allocation_count::start();
            advance(1ns);
            in_tasks += allocation_count::stop();
            allocation_count::start();
            const Renderer::Damage& damage = renderer_.update(stage.scene(), window_.size());
            in_updates += allocation_count::stop();
            allocation_count::start();
            paint(damage);
            in_paintings.push_back(allocation_count::stop());
        }
        EXPECT_EQ(in_tasks, 0) << name;
        EXPECT_EQ(in_updates, 0) << name;
        std::sort(in_paintings.begin(), in_paintings.end());
        testing::Test::RecordProperty("painting allocations a frame, " + name, summary(in_paintings));
        return in_paintings;
    }

    // Expects the median frame's painting to allocate no more than `most`, which is about one and a half times what it
    // does, so that a change which doubles it fails. The rasters made the first time that a picture is shown at a
    // size stay out of the median.
    void expect_paintings_within(int count, const std::string& name, long most)
    {
        const std::vector<long> counts = allocations_to_paint(count, name);
        EXPECT_LE(counts[counts.size() / 2], most) << name;
    }

    static std::string summary(const std::vector<long>& counts)
    {
        const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
        return QString::asprintf("least %ld, median %ld, most %ld, mean %.1f, total %.0f in %zu frames", counts.front(),
                                 counts[counts.size() / 2], counts.back(), total / static_cast<double>(counts.size()),
                                 total, counts.size())
            .toStdString();
    }

    void paint(const Renderer::Damage& damage)
    {
        QPainter painter(&window_);
        renderer_.paint(painter, damage);
    }

    // The first frame of a motion may write its texts, so a count begins with the second.
    void skip_first_frame() { advance_frames(1); }

    // Opens the roulette spin with 1000 points and spins 1 on 17, whose bet is then in flight.
    void spin_on_17()
    {
        click("Btn_rlt_spin");
        give_play(5);
        click_all({"coin11", "pt17", "rltGrn_spin_spin_btn"});
    }

    void give_play(int play_id)
    {
        server.last_request("/api/init")
            .reply({{"status", 1}, {"credit", 1000}, {"user_id", "23"}, {"play_id", play_id}});
    }

    Renderer renderer_;
    // As the app's window at full screen.
    QImage window_{1920, 1080, QImage::Format_RGB32};
};

TEST(WheelFrames, ATablesWheelIdlesAndLandsAllocatingOnlyToPaint)
{
    Player player;
    player.enter("Btn_green_rlt", {{"credit", 1000}, {"time", 60}, {"game_play", 500}});
    player.expect_paintings_within(300, "idle", 15);

    player.advance_until([&] { return player.server.count("/api/win") > 0; });
    player.server.last_request("/api/win").reply({{"status", true}, {"credit", 1000}, {"winNumber", 10}});
    player.advance_until([&] { return player.is_shown("wheel2"); });
    // A landing of 10 takes 96 frames, the last of which shows the result.
    player.expect_paintings_within(94, "landing", 22);
    EXPECT_FALSE(player.is_shown("tip"));
}

TEST(WheelFrames, TheSpinsWheelWaitsAndLandsAllocatingOnlyToPaint)
{
    Player player;
    player.spin_on_17();
    player.skip_first_frame();
    player.expect_paintings_within(30, "waiting", 33);

    // The landing begins after the 45th frame and takes 122 frames for a 5, so the 167th frame shows the result.
    player.server.last_request("/api/bet").reply({{"status", true}, {"win_position", 5}, {"won", 0}});
    player.expect_paintings_within(166 - 31, "landing", 22);
    EXPECT_FALSE(player.is_shown("tip"));
}

TEST(WheelFrames, TheSpinsWheelWaitsAllocatingOnlyToPaintWhileTheLastWinningChipsFly)
{
    Player player;
    player.spin_on_17();
    player.server.last_request("/api/bet").reply({{"status", true}, {"win_position", 17}, {"won", 70}});
    player.advance_until([&] { return !player.text_of("winval_timer_txt").isEmpty(); }, 20s);
    player.advance_until([&] { return player.server.count("/api/init") == 2; });
    player.give_play(6);
    player.click_all({"pt17", "rltGrn_spin_spin_btn"});
    player.skip_first_frame();
    player.expect_paintings_within(30, "waiting", 34);
}

TEST(WheelFrames, TheFunGamesWheelsTurnAllocatingOnlyToPaint)
{
    struct Case {
        QString button;
        QString elapsed_key;
        std::chrono::seconds round;
        QJsonObject result;
        int spin_calls; // the last of which stops the wheel and settles the round
        long most_a_frame;
    };
    for (const Case& game : std::vector<Case>{
             {"Btn_funrlt_am", "roulette_time", 60s, {{"winNumber", 37}, {"roulette_bot_rotation", 30}}, 118, 30},
             {"Btn_funrlt_eu", "roulette_time", 60s, {{"winNumber", 7}, {"roulette_bot_rotation", 30}}, 118, 25},
             {"Btn_funtarget", "fortune_time", 60s, {{"winNumber", 7}, {"fortune_joker", 2}}, 121, 15},
             {"Btn_tripleChance", "tripple_time", 120s, {{"winNumber", 123}}, 167, 460},
         }) {
        SCOPED_TRACE(game.button);
        Player player;
        constexpr auto left = 7s;
        player.enter(
            game.button,
            {{"credit", 1000}, {game.elapsed_key, static_cast<int>((game.round - left).count())}, {"game_play", 7}});

        Moment round_end = player.now() + left;
        for (int spin = 1; spin <= 2; ++spin) {
            player.advance_until(
                [&, asked = player.server.count("/api/win")] { return player.server.count("/api/win") > asked; });
            QJsonObject result = game.result;
            result["status"] = true;
            result["winAmount"] = 0;
            player.server.last_request("/api/win").reply(result);
            player.advance(round_end - player.now());
            player.skip_first_frame();
            player.expect_paintings_within(
                game.spin_calls - 2, game.button.toStdString() + " spin " + std::to_string(spin), game.most_a_frame);
            round_end += game.round;
        }
    }
}

// Only the marquee's lights move, and a second of them is held to about one and a half times what it allocates.
TEST(WheelFrames, TheFunTargetAtRestAllocatesOnlyToPaintItsLights)
{
    Player player;
    player.enter("Btn_funtarget", {{"credit", 1000}, {"fortune_time", 10}, {"game_play", 7}});
    player.skip_first_frame();
    const std::vector<long> counts = player.allocations_to_paint(frames_per_second, "at rest");
    EXPECT_LE(std::accumulate(counts.begin(), counts.end(), 0L), 530) << "a second";
}

} // namespace
} // namespace orvanto
