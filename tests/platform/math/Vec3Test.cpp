/*
 * Checks the Vec3 functions against values worked out by hand, with attention to the inputs that
 * break simple formulas: zero vectors, opposite directions, tiny angles and steps longer than the
 * way left. Tables cover the pure functions, while the stepping functions are also run in loops
 * that feed each result into the next call. Near allows for rounding; plain equality is used where
 * the result has to be exact, such as a zero vector or a landing on the target.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Math.h"
#include "platform/math/MathAssert.h"

namespace {

// The sine and cosine of 45 degrees, the share of each axis in a direction halfway between two.
const float kHalfRoot2 = std::sqrt(0.5f);

// Order matters: Up x Right gives Back, the opposite of Right x Up. In the last row z is 2 * 3 - 0
// * 0 = 6, so lengths multiply.
TEST(Vec3, CrossIsTheUsualFormulaSoRightCrossUpIsForward) {
    struct Case {
        Vector3 a, b, expected;
    } cases[] = {
        {Vec3::Right(), Vec3::Up(), Vec3::Forward()},
        {Vec3::Up(), Vec3::Forward(), Vec3::Right()},
        {Vec3::Forward(), Vec3::Right(), Vec3::Up()},
        {Vec3::Up(), Vec3::Right(), Vec3::Back()},
        {{2, 0, 0}, {0, 3, 0}, {0, 0, 6}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Vec3::Cross(c.a, c.b), c.expected)) << Show(c.a) << " x " << Show(c.b);
}

// For the 1e-4 row the cosine is about 1 - 5e-9, which float rounds to 1, so an arccosine would
// return 0 and miss the tolerance. A zero vector has no direction, and its angle to anything reads
// 0.
TEST(Vec3, AngleIsUnsignedDegrees) {
    struct Case {
        Vector3 from, to;
        float expected;
    } cases[] = {
        {Vec3::Forward(), Vec3::Right(), 90},
        {Vec3::Forward(), Vec3::Left(), 90},
        {Vec3::Forward(), Vec3::Back(), 180},
        {Vec3::Forward(), {0, 0, 7}, 0},
        {{1, 0, 0}, {1, 1, 0}, 45},
        {{2, 0, 0}, {0, 0, -5}, 90},
        {{1, 0, 0}, {1, 1e-4f, 0}, 0.0057295779f},  // tiny angles keep their precision
        {Vec3::Zero(), Vec3::Up(), 0},
        {Vec3::Up(), Vec3::Zero(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Angle" << Show(c.from) << " to " << Show(c.to));
        EXPECT_NEAR(Vec3::Angle(c.from, c.to), c.expected, 1e-5f);
    }
}

TEST(Vec3, SignedAngleIsPositiveTheWayYawTurns) {
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::Forward(), Vec3::Right(), Vec3::Up()), 90, 1e-4f);
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::Right(), Vec3::Forward(), Vec3::Up()), -90, 1e-4f);
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::Forward(), Vec3::Right(), Vec3::Down()), -90, 1e-4f);
    // {1, 5, 1} is not square to the axis. The full angle is about 78.9 degrees; flattening onto
    // the ground first would give 45.
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::Forward(), {1, 5, 1}, Vec3::Up()),
                Vec3::Angle(Vec3::Forward(), {1, 5, 1}),
                1e-4f);  // the axis only picks the sign
}

// {0, 0, 0} to {3, 0, 4} is a distance of 5, so a step of 2.5 goes halfway and a step of 5 just
// arrives. When current equals target there is no direction to divide out, and the point stays.
TEST(Vec3, MoveTowardsNeverOvershoots) {
    struct Case {
        Vector3 current, target;
        float maxDelta;
        Vector3 expected;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}}, {{0, 0, 0}, {3, 0, 4}, 2.5f, {1.5f, 0, 2}},
        {{0, 0, 0}, {3, 0, 4}, 5, {3, 0, 4}},  {{0, 0, 0}, {3, 0, 4}, 100, {3, 0, 4}},
        {{1, 1, 1}, {1, 1, 1}, 1, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "MoveTowards" << Show(c.current) << " to " << Show(c.target));
        EXPECT_TRUE(Near(Vec3::MoveTowards(c.current, c.target, c.maxDelta), c.expected));
    }
    Vector3 position{0, 0, 0};
    // Three steps reach about 0.9; the fourth has only 0.1 left to cover and must return the
    // target itself.
    for (int step = 0; step < 4; ++step) position = Vec3::MoveTowards(position, {0, 0, 1}, 0.3f);
    EXPECT_EQ(position, Vector3(0, 0, 1));  // lands exactly
}

TEST(Vec3, NormalizedKeepsZeroAtZero) {
    EXPECT_TRUE(Near(Vec3::Normalized({3, 0, 4}), {0.6f, 0, 0.8f}));
    EXPECT_EQ(Vec3::Normalized(Vec3::Zero()), Vec3::Zero());
    // Lengths this small count as zero, so callers get either a unit vector or exactly zero.
    EXPECT_EQ(Vec3::Normalized({1e-7f, 0, 0}), Vec3::Zero());  // no huge or NaN result
    EXPECT_FLOAT_EQ(Vec3::Magnitude({3, 0, 4}), 5);
    EXPECT_FLOAT_EQ(Vec3::SqrMagnitude({3, 0, 4}), 25);
    EXPECT_FLOAT_EQ(Vec3::Distance({1, 1, 1}, {4, 1, 5}), 5);
}

TEST(Vec3, ProjectReflectAndClamp) {
    // The dot product is 8 and the normal's squared length 4, so the result is 2 * (0, 2, 0).
    EXPECT_TRUE(Near(Vec3::Project({3, 4, 0}, {0, 2, 0}), {0, 4, 0}));  // the normal's length does not matter
    EXPECT_EQ(Vec3::Project({3, 4, 0}, Vec3::Zero()), Vec3::Zero());
    EXPECT_TRUE(Near(Vec3::ProjectOnPlane({3, 4, 5}, Vec3::Up()), {3, 0, 5}));
    // A normal that is longer and points the other way describes the same plane.
    EXPECT_TRUE(Near(Vec3::ProjectOnPlane({3, 4, 5}, {0, -3, 0}), {3, 0, 5}));
    EXPECT_TRUE(Near(Vec3::Reflect({1, -1, 0}, Vec3::Up()), {1, 1, 0}));
    EXPECT_TRUE(Near(Vec3::Reflect({0, 0, 2}, Vec3::Back()), {0, 0, -2}));
    // The length 5 is cut to 2.5, halving each component; a vector below the limit comes back
    // unchanged.
    EXPECT_TRUE(Near(Vec3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}));
    EXPECT_TRUE(Near(Vec3::ClampMagnitude({3, 4, 0}, 10), {3, 4, 0}));
    EXPECT_TRUE(Near(Vec3::Scale({1, 2, 3}, {4, 5, -1}), {4, 10, -3}));
}

TEST(Vec3, LerpClampsAndLerpUnclampedDoesNot) {
    Vector3 a{0, 0, 0}, b{2, 4, -2};
    EXPECT_TRUE(Near(Vec3::Lerp(a, b, 0.25f), {0.5f, 1, -0.5f}));
    EXPECT_TRUE(Near(Vec3::Lerp(a, b, 1.5f), b));
    EXPECT_TRUE(Near(Vec3::Lerp(a, b, -1), a));
    EXPECT_TRUE(Near(Vec3::LerpUnclamped(a, b, 1.5f), {3, 6, -3}));
}

TEST(Vec3, SlerpTurnsTheDirectionAndLerpsTheLength) {
    // Halfway from 2 along +X to 4 along +Z: 45 degrees round, length 3.
    EXPECT_TRUE(Near(Vec3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f), {3 * kHalfRoot2, 0, 3 * kHalfRoot2}));
    EXPECT_TRUE(Near(Vec3::Slerp({2, 0, 0}, {0, 0, 4}, 3), {0, 0, 4}));
    Vector3 halfway = Vec3::Slerp(Vec3::Forward(), Vec3::Back(), 0.5f);
    // Opposite vectors leave the plane of the turn open, so only the length and the right angle to
    // Forward are checked, not a direction.
    EXPECT_NEAR(Vec3::Magnitude(halfway), 1, 1e-5f);  // opposite: round some side, not through zero
    EXPECT_NEAR(Vec3::Dot(halfway, Vec3::Forward()), 0, 1e-5f);
}

TEST(Vec3, RotateTowardsLimitsTheTurnAndTheLength) {
    // maxRadiansDelta is in radians: pi/4 is 45 degrees from Forward towards Right.
    Vector3 step = Vec3::RotateTowards(Vec3::Forward(), {3, 0, 0}, Mathf::PI / 4, 1);
    // The length grows from 1 towards 3 by at most 1, giving 2, while the direction turns 45
    // degrees; the two limits apply separately.
    EXPECT_TRUE(Near(step, {2 * kHalfRoot2, 0, 2 * kHalfRoot2}));
    EXPECT_TRUE(Near(Vec3::RotateTowards(Vec3::Forward(), {3, 0, 0}, 10, 10), {3, 0, 0}));
    // A length step of 0 still allows the full quarter turn.
    Vector3 turned = Vec3::RotateTowards(Vec3::Forward(), Vec3::Back(), Mathf::PI / 2, 0);
    EXPECT_NEAR(Vec3::Angle(turned, Vec3::Forward()), 90, 1e-3f);  // opposite still turns
    EXPECT_TRUE(
        Near(Vec3::RotateTowards(Vec3::Zero(), {0, 4, 0}, 1, 1), {0, 1, 0}));  // no direction: it moves
}

TEST(Vec3, SmoothDampConvergesWithoutPassingTheTarget) {
    Vector3 target{3, 0, 4};
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float previousDistance = Vec3::Distance(position, target);
    // Runs 3 seconds, twelve times the smoothing time of 0.25. Position and velocity live outside
    // the loop because each call continues from the last.
    for (int frame = 0; frame < 180; ++frame) {
        position = Vec3::SmoothDamp(position, target, velocity, 0.25f, 1.0f / 60.0f);
        float distance = Vec3::Distance(position, target);
        ASSERT_LE(distance, previousDistance) << "frame " << frame;
        // The start is the origin, so target is also the direction of travel. A negative product
        // would mean the position had gone beyond the target along it.
        ASSERT_GE(Vec3::Dot(target - position, target), 0.0f) << "frame " << frame << " passed the target";
        previousDistance = distance;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
    EXPECT_LT(Vec3::Magnitude(velocity), 1e-2f);
}

TEST(Vec3, SmoothDampLimitsTheSpeed) {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    for (int frame = 0; frame < 60; ++frame) {
        Vector3 next = Vec3::SmoothDamp(position, {0, 0, 100}, velocity, 0.1f, 1.0f / 60.0f, 3);
        // At speed 3 a frame may cover 0.05, plus 0.1% for rounding. The target is 100 away and 60
        // frames cover about 3, so the limit matters throughout.
        ASSERT_LE(Vec3::Distance(next, position), 3.0f / 60.0f * 1.001f) << "frame " << frame;
        position = next;
    }
}

}  // namespace
