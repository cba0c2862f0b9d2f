#include <gtest/gtest.h>

#include "platform/time/Time.h"

// The headless front end makes its frame as 1.0f / fps; a rule balanced at 60 Hz must see
// exactly one 60 Hz frame in it, or the 60 Hz game would change by a rounding.
TEST(FrameRate, HeadlessFramesCountInWhole60HzFrames) {
    struct Case {
        int fps;
        float frames;
    };
    for (const Case c : {Case{30, 2}, Case{60, 1}, Case{120, 0.5f}, Case{240, 0.25f}}) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps");
        EXPECT_EQ(FrameRate::ReferenceFrames(1.0f / static_cast<float>(c.fps)), c.frames);
    }
    EXPECT_EQ(FrameRate::ReferenceFrames(0), 0);
    EXPECT_EQ(FrameRate::ReferenceFrames(-0.01f), 0) << "no time, no frames";
}

TEST(FrameRate, WaitsLastWhatTheyLastedAt60Hz) {
    struct Case {
        float seconds;
        float lasted;  // whole 60 Hz frames, at least one
    };
    const Case cases[] = {
        {0.02f, 2 / 60.0f},  // a little over one frame takes two
        {0.01f, 1 / 60.0f},  // less than a frame still takes one
        {0, 1 / 60.0f},
        {1 / 60.0f, 1 / 60.0f},  // a whole frame, summed a hair over, is one
        {0.3f, 0.3f},            // exactly 18 frames
        {2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_FLOAT_EQ(FrameRate::ReferenceWait(c.seconds), c.lasted);
    }
}

// Physics steps and frames are placed on the 60 Hz frames as the clock adds them up (float
// steps and frames summed in double), over a long run where a naive 1/60 drifts off.
TEST(FrameRate, StepsAndFramesFindThe60HzFrameTheyRanIn) {
    double fixedTime = 0;
    for (long long step = 1; step <= 30000; ++step) {
        fixedTime += 0.02f;
        long long frame = (step * 6 + 4) / 5;  // the first 60 Hz frame reaching step x 0.02 s
        ASSERT_EQ(FrameRate::ReferenceFrameAt(fixedTime), frame) << "step " << step;
    }
    double gameTime = 0;
    for (long long frame = 1; frame <= 40000; ++frame) {
        gameTime += 1.0f / 60;
        ASSERT_EQ(FrameRate::ReferenceFrameAt(gameTime), frame) << "60 Hz frame " << frame;
        ASSERT_EQ(FrameRate::ReferenceFramesEnded(gameTime), frame) << "60 Hz frame " << frame;
    }
    double at240 = 0;
    for (long long frame = 1; frame <= 40000; ++frame) {
        at240 += 1.0f / 240;
        ASSERT_EQ(FrameRate::ReferenceFramesEnded(at240), frame / 4) << "240 Hz frame " << frame;
        ASSERT_EQ(FrameRate::ReferenceFrameAt(at240), (frame + 3) / 4) << "240 Hz frame " << frame;
    }
    EXPECT_EQ(FrameRate::ReferenceFrameAt(0), 0);
    EXPECT_EQ(FrameRate::ReferenceFramesEnded(0), 0);
}
