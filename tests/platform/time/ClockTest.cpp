#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace {

// Runs the fixed steps each frame asks for, as the engine does.
std::vector<int> StepsOver(Clock& clock, int frames, float dt) {
    std::vector<int> steps;
    for (int i = 0; i < frames; ++i) {
        // The count is kept for the caller and also bounds the loop below, so exactly the steps
        // asked for are run.
        steps.push_back(clock.BeginFrame(dt));
        for (int step = 0; step < steps.back(); ++step) {
            clock.BeginFixedStep();
            clock.EndFixedStep();
        }
    }
    return steps;
}

int Sum(const std::vector<int>& values) {
    int total = 0;
    for (int v : values) total += v;
    return total;
}

}  // namespace

// Steps are 0.02 s long here. At 60 fps, n frames make 5n/6 steps: 0.83, 1.67, 2.5, 3.33, 4.17, 5,
// 5.83. Counting the whole ones gives 0, 1, 1, 1, 1, 1, 0 new steps per frame. The totals are
// frames / fps * scale / 0.02, so 41 frames at 41 fps and half speed make 25.
TEST(Clock, FixedStepsFollowScaledTimeWithoutDrift) {
    struct Case {
        float fps;
        float scale;
        int frames;
        int totalSteps;
        std::vector<int> firstSteps;
    } cases[] = {
        {60, 1, 60, 50, {0, 1, 1, 1, 1, 1, 0, 1}},
        {60, 1, 3600, 3000, {}},
        {30, 1, 30, 50, {1, 2, 2, 1, 2, 2}},
        {50, 1, 50, 50, {1, 1, 1, 1}},
        {100, 1, 100, 50, {0, 1, 0, 1}},
        {20, 1, 20, 50, {2, 3, 2, 3}},
        {144, 1, 1440, 500, {}},
        {50, 0.5f, 50, 25, {0, 1, 0, 1}},
        {50, 2, 50, 100, {2, 2, 2}},
        {60, 0, 600, 0, {0, 0, 0}},
        // Frame times that sum to a whole number of steps only a hair short of it.
        {31, 1, 31, 50, {}},
        {55, 1, 11, 10, {}},
        {41, 0.5f, 41, 25, {}},
        {47, 2, 47, 100, {}},
        {62, 1, 31, 25, {}},
    };
    for (const Case& c : cases) {
        Clock clock;
        clock.SetTimeScale(c.scale);
        std::vector<int> steps = StepsOver(clock, c.frames, 1.0f / c.fps);
        EXPECT_EQ(Sum(steps), c.totalSteps) << c.fps << " fps at scale " << c.scale;
        // An empty list compares an empty prefix and passes, so those cases check the total only.
        std::vector<int> first(steps.begin(), steps.begin() + long(c.firstSteps.size()));
        EXPECT_EQ(first, c.firstSteps) << c.fps << " fps at scale " << c.scale;
        // Less than one step may be waiting, so the two times differ by one step at most.
        EXPECT_NEAR(clock.FixedTime(), clock.GameTime(), clock.FixedDeltaTime()) << "fixed time keeps up";
    }
}

// A frame counts for at most 0.2 s and asks for at most 10 steps. Negative and NaN lengths count
// as 0, and infinity is clamped like any long frame.
TEST(Clock, LongFramesAreClampedAndExcessStepsDropped) {
    struct Case {
        float dt;
        float fixed;
        int steps;
        float unscaledDelta;
        int stepsOfNextShortFrame;  // a frame of one fixed step after the long one
    } cases[] = {
        {1.0f, 0.02f, 10, 0.2f, 1},   // clamped to 0.2 s: exactly the bound
        {0.5f, 0.01f, 10, 0.2f, 1},   // 20 steps owed, 10 dropped rather than carried
        {0.2f, 0.005f, 10, 0.2f, 1},  // 40 owed
        {0.1f, 0.02f, 5, 0.1f, 1},
        {-1.0f, 0.02f, 0, 0.0f, 1},
        {std::numeric_limits<float>::quiet_NaN(), 0.02f, 0, 0.0f, 1},
        {std::numeric_limits<float>::infinity(), 0.02f, 10, 0.2f, 1},
    };
    for (const Case& c : cases) {
        Clock clock;
        clock.SetFixedDeltaTime(c.fixed);
        EXPECT_EQ(clock.BeginFrame(c.dt), c.steps) << "dt " << c.dt << ", step " << c.fixed;
        EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), c.unscaledDelta) << "dt " << c.dt;
        // Game time advances by the whole clamped frame, even when some of its steps are dropped.
        EXPECT_NEAR(clock.GameTime(), c.unscaledDelta, 1e-7) << "dt " << c.dt;
        EXPECT_EQ(clock.FrameCount(), 1) << "dt " << c.dt;
        // With dt 0.5 and a step of 0.01, a carried backlog would ask for 10 steps again here; the
        // answer must be 1. No step was begun in between, so BeginFrame itself settles what is
        // owed.
        EXPECT_EQ(clock.BeginFrame(c.fixed), c.stepsOfNextShortFrame)
            << "dt " << c.dt << ", step " << c.fixed;
    }
}

// Ten frames of 0.1 s give 1 s unscaled in every case, and 2 s of game time at scale 2. Negative
// and NaN scales are stored as 0, which stops game time while frames still count.
TEST(Clock, TimeScaleScalesGameTimeOnly) {
    struct Case {
        float set;
        float scale;
    } cases[] = {
        {1, 1}, {0.5f, 0.5f}, {2, 2}, {0, 0}, {-1, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        Clock clock;
        clock.SetTimeScale(c.set);
        for (int i = 0; i < 10; ++i) clock.BeginFrame(0.1f);
        EXPECT_EQ(clock.TimeScale(), c.scale) << "set " << c.set;
        EXPECT_NEAR(clock.GameTime(), 1.0 * c.scale, 1e-6) << "set " << c.set;
        EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.1f * c.scale) << "set " << c.set;
        EXPECT_NEAR(clock.UnscaledTime(), 1.0, 1e-6) << "set " << c.set;
        EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.1f) << "set " << c.set;
        EXPECT_EQ(clock.FrameCount(), 10);
    }
}

// Unlike negative or NaN scales, which become 0, infinity is rejected with a message and the
// previous scale stays.
TEST(Clock, InfiniteTimeScaleIsRefused) {
    Clock clock;
    clock.SetTimeScale(0.5f);
    LogCapture log;
    clock.SetTimeScale(std::numeric_limits<float>::infinity());
    EXPECT_NE(log.Text().find("SetTimeScale"), std::string::npos);
    EXPECT_EQ(clock.TimeScale(), 0.5f);
}

TEST(Clock, DeltaTimeIsTheFixedStepInsideAFixedStep) {
    Clock clock;
    clock.SetTimeScale(0.5f);
    // 0.08 s at half speed is 0.04 s of game time, which makes two steps of 0.02.
    ASSERT_EQ(clock.BeginFrame(0.08f), 2);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.04f);
    EXPECT_FALSE(clock.InFixedStep());

    clock.BeginFixedStep();
    EXPECT_TRUE(clock.InFixedStep());
    // The scaled delta switches to the step length while a step is open, but the unscaled one
    // still describes the frame.
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.08f);
    EXPECT_NEAR(clock.FixedTime(), 0.02, 1e-7);  // the time the step stands for
    clock.EndFixedStep();
    clock.BeginFixedStep();
    EXPECT_NEAR(clock.FixedTime(), 0.04, 1e-7);
    clock.EndFixedStep();

    EXPECT_FALSE(clock.InFixedStep());
    // Ending the last step brings the frame's own scaled delta back.
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.04f);
}

TEST(Clock, MisuseIsReportedAndLeavesItConsistent) {
    Clock clock;
    {
        LogCapture log;
        clock.SetFixedDeltaTime(0);
        clock.SetFixedDeltaTime(-0.02f);
        EXPECT_NE(log.Text().find("SetFixedDeltaTime"), std::string::npos);
    }
    // Both refused values leave the default in force.
    EXPECT_FLOAT_EQ(clock.FixedDeltaTime(), Clock::DefaultFixedDeltaTime);
    {
        LogCapture log;
        clock.EndFixedStep();
        EXPECT_NE(log.Text().find("EndFixedStep was called without BeginFixedStep"), std::string::npos);
    }
    // Left open on purpose: the next two blocks need a step in progress. No frame has begun yet,
    // so a step can be opened without one.
    clock.BeginFixedStep();
    {
        LogCapture log;
        clock.BeginFixedStep();
        EXPECT_NE(log.Text().find("BeginFixedStep was called twice"), std::string::npos);
        EXPECT_NEAR(clock.FixedTime(), 0.02, 1e-7);  // the second begin did not advance it
    }
    {
        LogCapture log;
        // Beginning a frame closes the step that was left open, so the clock is usable again after
        // the message.
        clock.BeginFrame(0.02f);
        EXPECT_NE(log.Text().find("BeginFrame was called inside a fixed step"), std::string::npos);
    }
    EXPECT_FALSE(clock.InFixedStep());
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.02f);
}

// A 30 Hz frame that replays its first 60 Hz frame: inside it game time reads that frame's
// end and the delta its share; Update's share is the rest. Without a replay Update's share
// is the frame's time to the bit.
TEST(Clock, ReplayedFramesShareTheFrameTime) {
    Clock clock;
    clock.BeginFrame(1.0f / 60);
    EXPECT_EQ(clock.UnreplayedDeltaTime(), clock.DeltaTime());
    clock.BeginFrame(1.0f / 30);
    double start = clock.GameTime() - 1.0 / 30;
    clock.BeginReferenceFrame(start + 1.0 / 60);
    EXPECT_TRUE(clock.InReferenceFrame());
    EXPECT_NEAR(clock.GameTime(), 2.0 / 60, 1e-7);
    EXPECT_NEAR(clock.DeltaTime(), 1.0f / 60, 1e-7f);
    clock.EndReferenceFrame();
    EXPECT_FALSE(clock.InReferenceFrame());
    EXPECT_NEAR(clock.GameTime(), 3.0 / 60, 1e-7);
    EXPECT_NEAR(clock.DeltaTime(), 1.0f / 30, 1e-7f);
    EXPECT_NEAR(clock.UnreplayedDeltaTime(), 1.0f / 60, 1e-6f);
}

// Work done late for an earlier 60 Hz frame reads that frame's time; for the frame game
// time is in, or a later one, nothing changes.
TEST(Clock, AnEarlierFrameReadsItsOwnTime) {
    Clock clock;
    clock.BeginFrame(1.0f / 30);  // 60 Hz frames 1 and 2
    EXPECT_FALSE(clock.BeginEarlierFrame(2));
    EXPECT_FALSE(clock.BeginEarlierFrame(3));
    EXPECT_NEAR(clock.GameTime(), 2.0 / 60, 1e-7);
    ASSERT_TRUE(clock.BeginEarlierFrame(1));
    EXPECT_NEAR(clock.GameTime(), 1.0 / 60, 1e-7);
    EXPECT_EQ(clock.ReferenceFrameNow(), 1);
    clock.EndEarlierFrame();
    EXPECT_NEAR(clock.GameTime(), 2.0 / 60, 1e-7);
    clock.BeginFixedStep();  // at 0.02 s: 60 Hz frame 2, the frame's last
    EXPECT_EQ(clock.ReferenceFrameNow(), 2);
    EXPECT_NEAR(clock.GameTime(), 2.0 / 60, 1e-7);
    clock.EndFixedStep();
    // A step in a 60 Hz frame before the frame's last reads game time as a 60 Hz step there.
    clock.BeginFrame(1.0f / 20);  // 60 Hz frames 3 to 5
    clock.BeginFixedStep();       // at 0.04 s: 60 Hz frame 3
    EXPECT_EQ(clock.ReferenceFrameNow(), 3);
    EXPECT_NEAR(clock.GameTime(), 3.0 / 60, 1e-7);
    clock.EndFixedStep();
    EXPECT_NEAR(clock.GameTime(), 5.0 / 60, 1e-7);
}
