// What drives the event loop, and what ends it.
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/quit_on_signal.h"
#include "platform/desktop/scheduler_driver.h"
#include "tests/platform/desktop/real_world.h"
#include "tests/support/testing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace orvanto {
namespace {

TEST(SchedulerDriverTest, WakesForEachDeadlineAndNotInBetween)
{
    // The scheduler's time stands still until the test moves it, while the event loop runs in real
    // time. Counting the readings of this clock shows whether anything woke the scheduler.
    Moment now;
    int clock_readings = 0;
    Scheduler scheduler([&] {
        ++clock_readings;
        return now;
    });
    TimeScope scope(scheduler);
    std::string ran;
    const auto expect_asleep = [&] {
        const int before = clock_readings;
        run_event_loop_for(20ms);
        EXPECT_EQ(clock_readings, before);
    };

    // Already overdue when the driver is built, so the driver has to look at deadlines set before
    // it existed.
    scope.after(-1s, [&] { ran += 'a'; });
    const Ticket distant = scope.after(1h, [&] { ran += 'x'; });
    const SchedulerDriver driver(scheduler);
    ASSERT_TRUE(eventually([&] { return ran == "a"; }));
    expect_asleep();

    // These are set while the driver waits for the one an hour away, so it must take note of
    // nearer deadlines as they are added.
    scope.after(1ms, [&] { ran += 'b'; });
    // Cancels the last deadline left, after which the loop must stay asleep.
    scope.after(2ms, [&] {
        ran += 'c';
        scope.cancel(distant);
    });
    now += 1ms;
    ASSERT_TRUE(eventually([&] { return ran == "ab"; }));
    now += 1ms;
    ASSERT_TRUE(eventually([&] { return ran == "abc"; }));
    expect_asleep();
}

TEST(DesktopSystemTest, FitsTheWindowToTheScreenOnce)
{
    QWindow window;
    DesktopSystem system(window);
    system.fit_screen();
    ASSERT_TRUE(eventually([&] { return window.isActive(); }));
    EXPECT_EQ(window.visibility(), QWindow::FullScreen);
    EXPECT_EQ(window.geometry(), QGuiApplication::primaryScreen()->geometry());

    // The second call must not bring back a window that has since been minimised.
    window.showMinimized();
    system.fit_screen();
    EXPECT_EQ(window.visibility(), QWindow::Minimized);
}

// Ending the application cannot be undone, so each of these runs in a process of its own.
class EndOfTheApp : public testing::Test {
protected:
    // In this style the child process runs the test binary afresh instead of going on from a fork,
    // which matters once threads are running.
    EndOfTheApp() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // Ends the process with the event loop's exit code, or with 1 when nothing ends the loop.
    [[noreturn]] static void run_app(const std::function<void()>& before_the_loop)
    {
        // Has to be in place before the callback raises its signals, whose default action would
        // kill the process.
        const QuitOnSignal quit_on_signal;
        // Turns a quit that got lost into a wrong exit code instead of a hang.
        QTimer::singleShot(30s, [] { QCoreApplication::exit(1); });
        before_the_loop();
        const int code = QCoreApplication::exec();
        // Reached only when exec() returns, so the text tells an orderly end from death by a
        // signal.
        std::fputs("orderly", stderr);
        std::_Exit(code);
    }
};

TEST_F(EndOfTheApp, ASignalEndsTheLoopInOrderEvenBeforeItHasStarted)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        // Both signals arrive before exec() starts. The first must not be lost, nor the second
        // kill the process.
        const auto signal_twice = [signal] {
            std::raise(signal);
            std::raise(signal);
        };
        EXPECT_EXIT(run_app(signal_twice), testing::ExitedWithCode(0), "orderly");
    }
}

TEST_F(EndOfTheApp, ABrokenPipeIsOutlivedAndExitGivesCodeZero)
{
    QWindow window;
    DesktopSystem system(window);
    const auto break_pipe_then_exit = [&] {
        // The default action for SIGPIPE ends the process, in which case "alive, " would never be
        // printed.
        std::raise(SIGPIPE);
        QTimer::singleShot(10ms, [&] {
            std::fputs("alive, ", stderr);
            system.exit();
        });
    };
    EXPECT_EXIT(run_app(break_pipe_then_exit), testing::ExitedWithCode(0), "alive, orderly");
}

} // namespace
} // namespace orvanto
