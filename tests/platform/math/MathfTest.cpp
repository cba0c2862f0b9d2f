#include <gtest/gtest.h>

#include <vector>

#include "platform/math/Math.h"

namespace {

struct Wrap {
    float t, length, expected;
};

TEST(Mathf, RepeatWrapsIntoZeroToLength) {
    const Wrap cases[] = {
        {0, 3, 0},  {3, 3, 0},    {4.5f, 3, 1.5f},      {-1, 3, 2},
        {-3, 3, 0}, {7, 2.5f, 2}, {-0.5f, 360, 359.5f}, {-1e-7f, 360, 0},  // must not read 360
        {5, 0, 0},  {5, -2, 0},                                            // no length: nothing to wrap into
    };
    for (const Wrap& c : cases) {
        SCOPED_TRACE(testing::Message() << "Repeat(" << c.t << ", " << c.length << ")");
        float got = Mathf::Repeat(c.t, c.length);
        EXPECT_NEAR(got, c.expected, 1e-5f);
        if (c.length > 0) {
            EXPECT_LT(got, c.length);
        }
    }
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
    const Wrap cases[] = {
        {0, 2, 0}, {1, 2, 1}, {2, 2, 2},  {2.5f, 2, 1.5f}, {3, 2, 1},
        {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}, {9, 0, 0},
    };
    for (const Wrap& c : cases) {
        SCOPED_TRACE(testing::Message() << "PingPong(" << c.t << ", " << c.length << ")");
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.expected, 1e-5f);
    }
}

TEST(Mathf, DeltaAngleTakesTheShortestTurn) {
    struct Case {
        float current, target, expected;
    } cases[] = {
        {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, -180, 180}, {0, 190, -170},
        {720, 30, 30}, {-30, 30, 60},  {90, 90, 0},   {0, 540, 180},  {179, -179, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "DeltaAngle(" << c.current << ", " << c.target << ")");
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f);
    }
}

TEST(Mathf, AngleHelpersTurnThroughZero) {
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);  // not 180, the long way round
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 2), 370, 1e-4f);     // t is clamped
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);  // arriving gives the target itself
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    struct Case {
        float current, target, maxDelta, expected;
    } cases[] = {
        {0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 4, 6}, {5, 5, 1, 5}, {0, 1, 1, 1}, {-2, -8, 5, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "MoveTowards(" << c.current << ", " << c.target << ", " << c.maxDelta << ")");
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    }
    float value = 0;
    for (int step = 0; step < 5; ++step) value = Mathf::MoveTowards(value, 1, 0.3f);
    EXPECT_EQ(value, 1.0f);  // lands exactly, does not hover at 0.9 or pass to 1.2
}

TEST(Mathf, LerpClampsWhereDocumented) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.5f), 3);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 2), 4);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 2), 6);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 5), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0);  // no range: no division by zero
    EXPECT_FLOAT_EQ(Mathf::Clamp(-1, 0, 5), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(0.25f), 0.25f);
}

TEST(Mathf, SmoothStepEasesAtBothEnds) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);  // 10 * (3 * 0.25^2 - 2 * 0.25^3)
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.75f), 8.4375f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 3), 4);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, -3), 2);
}

TEST(Mathf, RoundingRules) {
    struct Case {
        float f;
        int round, floor, ceil;
    } cases[] = {
        {2.5f, 3, 2, 3},    {-2.5f, -3, -3, -2}, {2.4f, 2, 2, 3}, {-2.6f, -3, -3, -2},
        {-0.5f, -1, -1, 0}, {0, 0, 0, 0},        {7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "f = " << c.f);
        EXPECT_EQ(Mathf::RoundToInt(c.f), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.f), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.f), c.ceil);
    }
}

TEST(Mathf, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1);
    EXPECT_EQ(Mathf::Sign(3), 1);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1);
}

TEST(Mathf, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1, 1 + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // a float ulp up there is 0.0625
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 5));
    EXPECT_TRUE(Mathf::Approximately(0, 0));
    EXPECT_FALSE(Mathf::Approximately(0, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
}

// Steps a float SmoothDamp at 60 frames per second and records where it was.
struct Damped {
    std::vector<float> positions;
    float velocity = 0;
};

Damped RunSmoothDamp(float from, float to, float smoothTime, float seconds,
                     float maxSpeed = Mathf::Infinity) {
    Damped run;
    float position = from;
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
        position = Mathf::SmoothDamp(position, to, run.velocity, smoothTime, dt, maxSpeed);
        run.positions.push_back(position);
    }
    return run;
}

TEST(Mathf, SmoothDampApproachesLikeACriticallyDampedSpring) {
    Damped run = RunSmoothDamp(0, 10, 0.3f, 3);
    // A critically damped spring with omega = 2 / smoothTime is at 1 - 3e^-2 = 59.4% of the
    // way after one smooth time (18 frames).
    EXPECT_NEAR(run.positions[17], 5.94f, 0.1f);
    for (size_t i = 1; i < run.positions.size(); ++i) {
        ASSERT_GE(run.positions[i], run.positions[i - 1]) << "frame " << i << " moved backwards";
        ASSERT_LE(run.positions[i], 10.0f) << "frame " << i << " overshot";
    }
    EXPECT_NEAR(run.positions.back(), 10, 1e-3f);
    EXPECT_NEAR(run.velocity, 0, 1e-2f);
}

TEST(Mathf, SmoothDampKeepsUnderMaxSpeed) {
    Damped run = RunSmoothDamp(0, 100, 0.1f, 2, 5);
    float previous = 0;
    for (float position : run.positions) {
        EXPECT_LE(position - previous, 5.0f / 60.0f * 1.001f);
        previous = position;
    }
    float lastStep = run.positions.back() - run.positions[run.positions.size() - 2];
    // The goal is re-placed each frame, so the cruise sits a little under the limit (4.57
    // at this frame length), but it must be a cruise near it, not a crawl.
    EXPECT_GT(lastStep * 60.0f, 4.5f);
}

TEST(Mathf, SmoothDampNeverPassesTheTarget) {
    // Rushing in at 100 units/s, one frame would carry it to 8.2; it stops at the target.
    float velocity = 100;
    EXPECT_EQ(Mathf::SmoothDamp(0, 1, velocity, 1, 0.1f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
    // A frame far longer than the smooth time lands on the target, not beyond.
    velocity = 0;
    float position = Mathf::SmoothDamp(0, 1, velocity, 0.1f, 10);
    EXPECT_LE(position, 1.0f);
    EXPECT_NEAR(position, 1.0f, 1e-3f);
}

TEST(Mathf, SmoothDampHoldsStillOnAPausedFrame) {
    float velocity = 3;
    EXPECT_EQ(Mathf::SmoothDamp(4, 1, velocity, 0.1f, 0), 4.0f);
    EXPECT_EQ(velocity, 3.0f);
}

}  // namespace
