/*
 * Checks scheduled tasks, repeating timers and round clocks on a clock that is moved by hand, so
 * no test waits for real time. Callbacks write to a log or a counter while advance and stall move
 * the time on. Closing a TimeScope ends what was scheduled through it, and an empty next_due shows
 * that nothing was left behind.
 */
#include "tests/support/testing.h"
#include "tools/rig/hand_clock.h"

namespace orvanto {
namespace {

using testing::ElementsAre;

class Timers : public testing::Test, public rig::HandClock {
protected:
    TimeScope time{scheduler};
    std::vector<int> log;
};

TEST_F(Timers, TasksRunByDeadlineAndThenInTheOrderScheduled)
{
    time.after(2s, [&] { log.push_back(3); });
    time.after(1s, [&] { log.push_back(1); });
    time.after(1s, [&] { log.push_back(2); });
    time.cancel(time.after(1s, [&] { log.push_back(0); }));
    advance(2s);
    EXPECT_THAT(log, ElementsAre(1, 2, 3));
}

TEST_F(Timers, AClosedScopeRunsNothingOldOrNew)
{
    Timer timer(time);
    timer.every(1s, [&] { log.push_back(1); });
    time.close();
    time.after(1s, [&] { log.push_back(2); });
    EXPECT_FALSE(scheduler.next_due());
}

TEST_F(Timers, ARepeatDropsTheBeatsOfAStallAndMayStopItself)
{
    Timer timer(time);
    int beats = 0;
    timer.every(150ms, [&] {
        if (++beats == 6)
            timer.stop();
    });
    // Beats fall at 150, 300 and 450 ms. The stall covers some 66 more, yet only one is made up
    // for, and the sixth beat stops the timer from inside its own callback.
    advance(460ms);
    EXPECT_EQ(beats, 3);
    stall(10s);
    advance(0s);
    EXPECT_EQ(beats, 4);
    advance(10s);
    EXPECT_EQ(beats, 6);
}

TEST_F(Timers, ARepeatThatRestartsItsTimerOrClosesItsScopeDoesNotComeBack)
{
    Timer timer(time);
    // The first frame replaces the very repeat that is running it. The new one counts from that
    // frame, so its third beat falls just after the three seconds.
    timer.every_frame([&] {
        log.push_back(1);
        timer.every(1s, [&] { log.push_back(2); });
    });
    advance(3s);
    EXPECT_THAT(log, ElementsAre(1, 2, 2));

    TimeScope visit(scheduler);
    Timer frames(visit);
    frames.every_frame([&] {
        log.push_back(3);
        visit.close();
    });
    timer.stop();
    advance(1s);
    EXPECT_THAT(log, ElementsAre(1, 2, 2, 3));
    EXPECT_FALSE(scheduler.next_due());
}

TEST_F(Timers, ThirtyFramesFitIntoASecondHoweverOftenTheyAreHooked)
{
    Timer timer(time);
    int frames = 0;
    for (int hooking = 0; hooking < 2; ++hooking)
        timer.every_frame([&] { ++frames; });
    advance(10s);
    EXPECT_EQ(frames, 300);
}

TEST_F(Timers, ARoundClockCatchesUpAndStartsTheNextRoundFromWhenTheLastWasDue)
{
    constexpr int ended = -1;
    RoundClock clock(
        time, [&](int seconds_left) { log.push_back(seconds_left); },
        [&] {
            log.push_back(ended);
            clock.start_next(60);
        });
    clock.start(3);
    // The round was due to end at 3 s, though time has already jumped to 3.7 s. The next one
    // counts from 3 s, so its first tick, 59, comes at 4 s.
    stall(3700ms);
    advance(299ms);
    EXPECT_THAT(log, ElementsAre(2, 1, 0, ended));
    advance(1ms);
    EXPECT_EQ(log.back(), 59);
}

TEST_F(Timers, ARoundClockWhoseEndIsMovedTicksOnlyOnTheWholeSecondsBeforeItThatAreStillToCome)
{
    RoundClock clock(
        time, [&](int seconds_left) { log.push_back(seconds_left); }, [&] { log.push_back(-1); });
    clock.start(10);
    advance(2500ms);
    ASSERT_THAT(log, ElementsAre(9, 8));

    // The first row moves the end from 10 s to 6.8 s. At 2.5 s that leaves 4.3 s, shown as 5, and
    // the tick to 4 comes 0.3 s later. The second row goes on from there.
    for (const auto& [moved_by, shown] : std::vector<std::pair<Duration, int>>{{-3200ms, 5}, {+4500ms, 9}}) {
        SCOPED_TRACE(moved_by.count());
        log.clear();
        const Moment end = clock.end() + moved_by;
        EXPECT_EQ(clock.end_at(end), shown) << "what the countdown shows until its next tick";
        advance(end - now() - std::chrono::seconds(shown - 1));
        EXPECT_THAT(log, ElementsAre(shown - 1)) << "the next tick falls a whole number of seconds before the end";
        EXPECT_EQ(clock.end(), end);
    }
}

TEST_F(Timers, ARoundClockStoppedInItsLastTickDoesNotEnd)
{
    // The tick to 0 and the end are due at the same moment, so this stop has to hold back an end
    // that is already due.
    RoundClock clock(
        time, [&](int) { clock.stop(); }, [] { ADD_FAILURE(); });
    clock.start(1);
    advance(5s);
    EXPECT_FALSE(scheduler.next_due());
}

} // namespace
} // namespace orvanto
