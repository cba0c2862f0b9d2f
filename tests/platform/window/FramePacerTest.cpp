/*
 * Checks how the pacer spaces frames and what frame time it reports, on a fake clock, so no test
 * really waits. BeginFrame reads the time and sleeps through the two functions FakeTime hands
 * over; a test adds the frame's work to now by hand, then compares the returned time and the
 * recorded sleeps.
 */
#include "platform/app/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A clock that only moves when the test says so or the pacer sleeps.
struct FakeTime {
    double now = 100;
    std::vector<double> sleeps;
    // The two lambdas keep a pointer to this object, so it must outlive the pacer and stay where
    // it is.
    FramePacer Pacer(int fps, bool wait = true) {
        return FramePacer(
            fps, wait, [this] { return now; },
            [this](double seconds) {
                sleeps.push_back(seconds);
                now += seconds;
            });
    }
};

}  // namespace

TEST(FramePacer, SleepsTheRestOfEachPeriodAndReportsTheRealFrameTime) {
    struct Case {
        const char* what;
        double work;  // seconds each frame takes before the next BeginFrame
        double expectedSleep;
        double expectedDt;
    };
    const Case cases[] = {
        {"quick frames wait for their period", 0.004, 0.1 - 0.004, 0.1},
        {"a frame of exactly one period waits no more", 0.1, 0, 0.1},
        {"slow frames run back to back", 0.25, 0, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeTime time;
        FramePacer pacer = time.Pacer(10);
        EXPECT_FLOAT_EQ(pacer.BeginFrame(), 0.1f) << "the first frame counts one period";
        for (int frame = 0; frame < 4; ++frame) {
            time.now += c.work;
            // Cleared for each frame so that sleeps[0] belongs to the BeginFrame below.
            time.sleeps.clear();
            float dt = pacer.BeginFrame();
            double slept = time.sleeps.empty() ? 0 : time.sleeps[0];
            EXPECT_NEAR(slept, c.expectedSleep, 1e-9);
            EXPECT_NEAR(dt, c.expectedDt, 1e-5);
        }
    }
}

TEST(FramePacer, AHitchIsNotFollowedByABurstOfShortFrames) {
    FakeTime time;
    FramePacer pacer = time.Pacer(10);
    pacer.BeginFrame();
    time.now += 0.55;  // five periods lost
    EXPECT_NEAR(pacer.BeginFrame(), 0.55, 1e-5);
    // The schedule must restart from the late frame. Were the missed periods still owed, these
    // frames would return after 0.01 s each until the pacer had caught up.
    for (int frame = 0; frame < 3; ++frame) {
        time.now += 0.01;
        EXPECT_NEAR(pacer.BeginFrame(), 0.1, 1e-5) << "frame " << frame << " after the hitch";
    }
}

TEST(FramePacer, LeftToVsyncItOnlyMeasures) {
    FakeTime time;
    FramePacer pacer = time.Pacer(60, false);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(), 1.0f / 60);
    time.now += 0.016;
    // The measured 0.016 s comes back, not the nominal 1/60 s, about 0.0167.
    EXPECT_NEAR(pacer.BeginFrame(), 0.016, 1e-6);
    EXPECT_TRUE(time.sleeps.empty());
}
