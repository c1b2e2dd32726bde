/*
 * Drives a FrameLoop by hand and watches coroutine tasks, timers and click series through counters
 * and lists. The fixture takes over the clock and sets the loop running, and play() then moves
 * both on frame by frame. No real time has to pass, so the expected counts are exact.
 */
#include "platform/loop/FrameLoop.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/loop/Timer.h"
#include "platform/ui/controls/ClickController.h"

#include <gmock/gmock.h>

namespace zelmora {
namespace {

using testing::ElementsAre;

class FrameLoopTest : public testing::Test {
protected:
    FrameLoopTest()
    {
        Clock::takeOver();
        loop.setRunning(true);
    }

    void play(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            // The clock moves before the tick, so that each tick finds one frame's time gone by.
            Clock::advance(1.0 / FrameLoop::kTicksPerSecond);
            loop.tick();
        }
    }

    Task countFrames()
    {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }

    static Task failNextFrame()
    {
        // Suspending first makes the exception come out of a tick rather than out of startTask().
        co_await NextFrame{};
        throw Failure("as the test wants");
    }

    FrameLoop loop;
    int steps = 0;
};

TEST_F(FrameLoopTest, ATaskStepsOnceAFrameUntilItsOwnerGoesWhateverOthersThrow)
{
    {
        Component owner;
        owner.startTask(failNextFrame());
        owner.startTask(countFrames());
        // startTask() runs a task up to its first co_await, hence 1 before any frame. Three frames
        // make 4, and the three after the owner is gone add nothing.
        EXPECT_EQ(steps, 1);
        play(3);
    }
    play(3);
    EXPECT_EQ(steps, 4);
}

TEST_F(FrameLoopTest, TimersStandStillInTheBackgroundAndACountdownEndsOnce)
{
    Timer rest(Timer::Kind::Countdown);
    Timer total(Timer::Kind::Stopwatch);
    int timeUps = 0;
    rest.onTimeUp = [&] { ++timeUps; };
    rest.setCurrentTime(10);
    rest.start();
    total.start();

    // The 100 seconds pass while the loop is stopped and must not count: the 60 frames afterwards
    // take one second, so 10 falls to 9 and 0 rises to 1.
    loop.setRunning(false);
    Clock::advance(100);
    loop.setRunning(true);
    play(60);
    EXPECT_NEAR(rest.currentTime(), 9, 1e-6);
    EXPECT_NEAR(total.currentTime(), 1, 1e-6);

    rest.addTime(-100);
    // The second frame shows that a countdown already at its end does not report again.
    play(2);
    EXPECT_EQ(timeUps, 1);
}

TEST_F(FrameLoopTest, ClicksAreToldApartByTheTimeBetweenThem)
{
    ClickController clicks;
    std::vector<std::string> events;
    clicks.onAtLeastOneClick([&] { events.emplace_back("first"); });
    clicks.onSingleClick([&] { events.emplace_back("single"); });
    clicks.onDoubleClick([&] { events.emplace_back("double"); });
    clicks.onTripleClick([&] { events.emplace_back("triple"); });

    // Clicks 12 frames apart belong to one series, and the 24 frames after the last click end it.
    // The right clicks must leave no event.
    for (const int series : {1, 2, 3}) {
        for (int click = 0; click < series; ++click) {
            clicks.onClick(Qt::LeftButton);
            clicks.onClick(Qt::RightButton);
            play(12);
        }
        play(12);
    }
    EXPECT_THAT(events, ElementsAre("first", "single", "first", "double", "first", "triple"));
}

} // namespace
} // namespace zelmora
