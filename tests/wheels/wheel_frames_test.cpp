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
    // taking in of the scene to allocate. What runs between frames, such as ticks and replies, is not counted. What
    // painting allocates follows the areas painted and Qt's own ways, so it is not held to a figure but written into
    // the test's report under `name`.
    void expect_allocations_only_to_paint(int count, const std::string& name)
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
        testing::Test::RecordProperty("painting allocations a frame, " + name, summary(in_paintings));
    }

    static std::string summary(std::vector<long> counts)
    {
        std::sort(counts.begin(), counts.end());
        const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
        return QString::asprintf("least %ld, median %ld, most %ld, mean %.1f in %zu frames", counts.front(),
                                 counts[counts.size() / 2], counts.back(), total / static_cast<double>(counts.size()),
                                 counts.size())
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
    player.expect_allocations_only_to_paint(300, "idle");

    player.advance_until([&] { return player.server.count("/api/win") > 0; });
    player.server.last_request("/api/win").reply({{"status", true}, {"credit", 1000}, {"winNumber", 10}});
    player.advance_until([&] { return player.is_shown("wheel2"); });
    // A landing of 10 takes 96 frames, the last of which shows the result.
    player.expect_allocations_only_to_paint(94, "landing");
    EXPECT_FALSE(player.is_shown("tip"));
}

TEST(WheelFrames, TheSpinsWheelWaitsAndLandsAllocatingOnlyToPaint)
{
    Player player;
    player.spin_on_17();
    player.skip_first_frame();
    player.expect_allocations_only_to_paint(30, "waiting");

    // The landing begins after the 45th frame and takes 122 frames for a 5, so the 167th frame shows the result.
    player.server.last_request("/api/bet").reply({{"status", true}, {"win_position", 5}, {"won", 0}});
    player.expect_allocations_only_to_paint(166 - 31, "landing");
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
    player.expect_allocations_only_to_paint(30, "waiting");
}

TEST(WheelFrames, TheFunGamesWheelsTurnAllocatingOnlyToPaint)
{
    struct Case {
        QString button;
        QString elapsed_key;
        std::chrono::seconds round;
        QJsonObject result;
        int spin_calls; // the last of which stops the wheel and settles the round
    };
    for (const Case& game : std::vector<Case>{
             {"Btn_funrlt_am", "roulette_time", 60s, {{"winNumber", 37}, {"roulette_bot_rotation", 30}}, 118},
             {"Btn_funrlt_eu", "roulette_time", 60s, {{"winNumber", 7}, {"roulette_bot_rotation", 30}}, 118},
             {"Btn_funtarget", "fortune_time", 60s, {{"winNumber", 7}, {"fortune_joker", 2}}, 121},
             {"Btn_tripleChance", "tripple_time", 120s, {{"winNumber", 123}}, 167},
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
            player.expect_allocations_only_to_paint(game.spin_calls - 2,
                                                    game.button.toStdString() + " spin " + std::to_string(spin));
            round_end += game.round;
        }
    }
}

} // namespace
} // namespace orvanto
