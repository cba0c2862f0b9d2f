#include <gtest/gtest.h>

#include "RunFixture.h"
#include "platform/app/sdl/KeySteering.h"

class Steering : public RunFixture {
protected:
    // The speed counts the pixels of a 60 Hz frame; the fixture's frames of 0.02 s are 1.2.
    static constexpr float PerFixtureFrame = 50 / 1.2f;
};

TEST_F(Steering, MostlyHorizontalDragsSetSideAndSpeed) {
    WriteLevel(0);
    MakeGame();
    Frames(1, 1 / 60.0f);  // each drag below moves the finger within one 60 Hz frame
    struct Case {
        const char* name;
        Vector2 delta;
        Vector3 dir;  // expected; zero and speed 123 mean unchanged
        float speed;
    };
    const Case cases[] = {
        {"a flick of 20 pixels right", {20, 0}, {1, 0, 0}, 1000},
        {"left", {-20, 0}, {-1, 0, 0}, 1000},
        {"down and right, 37 degrees off the horizontal", {8, -6}, {1, 0, 0}, 500},
        {"up and left", {-8, 6}, {-1, 0, 0}, 500},
        {"exactly 45 degrees from the vertical", {10, 10}, {0, 0, 0}, 123},
        {"exactly 135 degrees from the vertical", {-10, -10}, {0, 0, 0}, 123},
        {"mostly vertical", {3, 20}, {0, 0, 0}, 123},
        {"no movement", {0, 0}, {0, 0, 0}, 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Leader().Dir = {0, 0, 0};
        Leader().SetSlideSpeed(123);
        PointerEventData record;
        record.delta = c.delta;
        steering->OnDrag(record);
        EXPECT_EQ(Leader().Dir, c.dir);
        EXPECT_FLOAT_EQ(Leader().GetSlideSpeed(), c.speed);
    }
}

TEST_F(Steering, HoldingTheFingerStillStopsTheSlideButKeepsTheSide) {
    WriteLevel(0);
    StartRun();
    PressAndDrag({20, 0}, 1);
    ASSERT_EQ(Leader().Dir, (Vector3{1, 0, 0}));
    ASSERT_FLOAT_EQ(Leader().GetSlideSpeed(), 20 * PerFixtureFrame);
    // A fixture frame is longer than a 60 Hz frame: the move reaches the step of the frame
    // that took it, at its 60 Hz time, and from then on each still step counts.
    Frames(4);
    EXPECT_FLOAT_EQ(Leader().GetSlideSpeed(), 20 * PerFixtureFrame)
        << "four still steps of 0.02 s are not yet 0.1 s";
    Frames(1);
    EXPECT_FLOAT_EQ(Leader().GetSlideSpeed(), 0) << "five are";
    EXPECT_EQ(Leader().Dir, (Vector3{1, 0, 0})) << "the side stays while the finger is down";
    float x = LeaderAt().x;
    Frames(5);
    EXPECT_NEAR(LeaderAt().x, x, 1e-4f) << "a still finger no longer slides the crowd";
    fingerAt += Vector2{6, 0};
    Input::FeedPointerMove(fingerAt);
    Frames(2);
    EXPECT_FLOAT_EQ(Leader().GetSlideSpeed(), 6 * PerFixtureFrame) << "moving again starts it again";
    EXPECT_GT(LeaderAt().x, x);
}

TEST_F(Steering, LiftingTheFingerClearsTheSideAtOnce) {
    WriteLevel(0);
    StartRun();
    PressAndDrag({-30, 0}, 3);
    ASSERT_EQ(Leader().Dir, (Vector3{-1, 0, 0}));
    Lift();
    EXPECT_EQ(Leader().Dir, (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(Leader().GetSlideSpeed(), 30 * PerFixtureFrame) << "only the side is cleared";
    float x = LeaderAt().x;
    Frames(5);
    EXPECT_NEAR(LeaderAt().x, x, 1e-4f);
}

struct FingerRate {
    int fps;
    int touchHz;  // how often the touch screen reports the finger
};

class SteeringRate : public RunFixture, public ::testing::WithParamInterface<FingerRate> {};

// A finger that crosses the screen at 600 pixels a second steers as fast, and slides the
// crowd as far, at every frame rate, also when the touch screen reports it only at 60 Hz
// under a faster display (its movement then comes every few frames, in larger steps).
TEST_P(SteeringRate, AFingerSteersAsFastAtEveryFrameRate) {
    const FingerRate c = GetParam();
    WriteLevel(0);
    StartRun();
    float dt = 1.0f / float(c.fps);
    int framesPerTouch = c.fps / c.touchHz;
    Vector2 at{540, 960};
    Input::FeedPointerDown(at);
    Frames(1, dt);
    float x = LeaderAt().x;
    for (int frame = 1; frame <= c.fps / 2; ++frame) {
        if (frame % framesPerTouch == 0) {
            at.x += 600 * dt * float(framesPerTouch);
            Input::FeedPointerMove(at);
        }
        Frames(1, dt);
        if (Leader().Dir.x != 0) {
            ASSERT_FLOAT_EQ(Leader().GetSlideSpeed(), 500) << "10 pixels a 60 Hz frame, at frame " << frame;
        }
    }
    // Half a second from the press: 24 steps of 500 x 0.02^2, give or take a step.
    EXPECT_NEAR(LeaderAt().x - x, 4.8f, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Rates, SteeringRate,
                         ::testing::Values(FingerRate{60, 60}, FingerRate{30, 30}, FingerRate{120, 120},
                                           FingerRate{240, 240}, FingerRate{240, 60}),
                         [](const auto& info) {
                             return std::to_string(info.param.fps) + "fpsTouches" +
                                    std::to_string(info.param.touchHz) + "Hz";
                         });

TEST_F(Steering, KeyboardSteersThroughTheSamePointer) {
    WriteLevel(0);
    StartRun();
    KeySteering keys;
    Vector2 screen{1080, 1920};
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // The keys are stepped before the engine's frame, so that frame already sees the
            // pointer they produce.
            keys.Step(Step, screen, EventSystem::DefaultDragThreshold, false);
            Frames(1);
        }
    };
    struct Case {
        KeySteering::Side side;
        float sign;
    };
    // Both sides share one KeySteering, so the second case also shows that a release leaves it
    // ready for the next key.
    for (Case c : {Case{KeySteering::Side::Right, 1}, Case{KeySteering::Side::Left, -1}}) {
        SCOPED_TRACE(c.sign);
        float x = LeaderAt().x;
        keys.SetHeld(c.side, true);
        frames(10);
        EXPECT_EQ(Leader().Dir, (Vector3{c.sign, 0, 0}));
        // Multiplying by the sign makes movement to either side positive, so one bound serves both
        // cases.
        EXPECT_GT((LeaderAt().x - x) * c.sign, 0.5f) << "the held key slides the crowd that way";
        keys.SetHeld(c.side, false);
        frames(1);
        EXPECT_EQ(Leader().Dir, (Vector3{0, 0, 0})) << "letting go lifts the virtual finger";
    }
}
