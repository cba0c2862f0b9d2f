/*
 * Runs the clock, the call queue and the routine runner at time scales from 1e10 to 3e38 and
 * checks that timed work neither stalls nor piles up. The first test feeds a bare Clock, and the
 * others go through FrameDriver, which ticks routines before delayed calls. Results are counted
 * frame by frame or over a fixed number of frames, so both a lost wake-up and an extra one show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TimeFixture.h"

// Far out in game time (a script's `timescale 1e20`) a period of 0.1 s is lost in the
// rounding of a double: everything timed must still move on, frame by frame.

namespace {

Routine WaitInLoop(float seconds, int* rounds) {
    for (;;) {
        co_await WaitForSeconds(seconds);
        ++*rounds;
    }
}

}  // namespace

TEST(Clock, FixedStepsComeBackAfterAHugeTimeScale) {
    for (float scale : {1e18f, 1e20f, 7e20f, 3e38f}) {
        Clock clock;
        clock.SetTimeScale(scale);
        // Even the smallest scale asks for about 1e17 s in one frame, so the step count has to
        // stop at the cap.
        EXPECT_EQ(clock.BeginFrame(0.2f), Clock::MaxFixedStepsPerFrame) << "scale " << scale;
        clock.SetTimeScale(1);
        // Steps owed or owed back from the rounding of the huge frame would show here.
        std::vector<int> steps;
        for (int i = 0; i < 3; ++i) steps.push_back(clock.BeginFrame(clock.FixedDeltaTime()));
        EXPECT_EQ(steps, (std::vector<int>{1, 1, 1})) << "scale " << scale;
    }
}

TEST(InvokeQueue, RepeatingCallsFarOutInGameTimeRunAtMostTheCatchUpBoundAFrame) {
    struct Case {
        float scale;
        float rate;
    } cases[] = {{1e20f, 0.1f}, {1e20f, 1e-30f}, {1e10f, 1e-12f}, {3e38f, 0.02f}};
    for (const Case& c : cases) {
        FrameDriver driver;
        driver.clock.SetTimeScale(c.scale);
        int runs = 0;
        int owner = 0;
        driver.invokes.InvokeRepeating(
            &owner, "Spin", [&] { ++runs; }, c.rate, c.rate);
        std::vector<int> perFrame;
        for (int frame = 0; frame < 4; ++frame) {
            int before = runs;
            driver.Frame(0.2f);
            perFrame.push_back(runs - before);
        }
        // Runs are compared per frame, not in total: one burst followed by silence would fail.
        EXPECT_EQ(perFrame, std::vector<int>(4, InvokeQueue::MaxCatchUpRuns))
            << "scale " << c.scale << ", rate " << c.rate;
        EXPECT_TRUE(driver.invokes.IsInvoking(&owner, "Spin"));
    }
}

TEST(InvokeQueue, DelayedCallFarOutInGameTimeRunsInTheNextTick) {
    FrameDriver driver;
    driver.clock.SetTimeScale(1e20f);
    driver.Frame(0.2f);
    int runs = 0;
    int owner = 0;
    // Near 1e19 s neighbouring doubles are 2048 s apart, so adding 5 s leaves the time as it was.
    driver.invokes.Invoke(
        &owner, "Once", [&] { ++runs; }, 5);
    driver.Frames(3, 0.2f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(driver.invokes.IsInvoking(&owner));
}

TEST(Routine, TimedWaitsFarOutInGameTimeGoOnOnceAFrame) {
    for (float seconds : {5.0f, 0.1f, 1e-3f}) {
        FrameDriver driver;
        driver.clock.SetTimeScale(1e20f);
        driver.Frame(0.2f);
        int rounds = 0;
        driver.routines.Start(WaitInLoop(seconds, &rounds), nullptr);
        driver.Frames(5, 0.2f);
        // Five rounds in five frames: each wait ends in the next frame, and the loop does not spin
        // inside one tick.
        EXPECT_EQ(rounds, 5) << "a wait of " << seconds << " s";
    }
}
