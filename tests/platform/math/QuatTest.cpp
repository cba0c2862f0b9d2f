/*
 * Pins the rotation conventions of the Quat functions: angles are in degrees, positive yaw swings
 * forward to the right, positive pitch tips it down, and Euler angles combine as roll, then pitch,
 * then yaw. Many tests walk a table of inputs with results worked out by hand; others build a
 * rotation, then read it back, undo it or step through it. Results go through SameRotation where
 * the rotation matters and not its components, since q and -q turn a vector alike. Many later
 * tests state their expectation with Euler, so a break there spreads to them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Math.h"
#include "platform/math/MathAssert.h"

namespace {

// The cosine of 30 degrees, for the row that pitches forward by 30: y becomes -sin 30 = -0.5 and z
// becomes cos 30.
const float kHalfRoot3 = std::sqrt(3.0f) / 2;

struct Turn {
    Vector3 euler, input, expected;
};

TEST(Quat, EulerTurnsEachAxisTheConventionalWay) {
    const Turn cases[] = {
        {{0, 90, 0}, Vec3::Forward(), {1, 0, 0}},  // yaw right
        {{0, -90, 0}, Vec3::Forward(), {-1, 0, 0}}, {{0, 180, 0}, Vec3::Forward(), {0, 0, -1}},
        {{0, 90, 0}, Vec3::Right(), {0, 0, -1}},    {{90, 0, 0}, Vec3::Forward(), {0, -1, 0}},  // pitch down
        {{90, 0, 0}, Vec3::Up(), {0, 0, 1}},        {{30, 0, 0}, Vec3::Forward(), {0, -0.5f, kHalfRoot3}},
        {{0, 0, 90}, Vec3::Right(), {0, 1, 0}},  // roll lifts the right side
        {{0, 0, 90}, Vec3::Forward(), {0, 0, 1}},
    };
    for (const Turn& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << Show(c.euler) << " * " << Show(c.input));
        // The named function and the operator are checked against the same expected vector, so the
        // two cannot drift apart.
        EXPECT_TRUE(Near(Quat::Rotate(Quat::Euler(c.euler), c.input), c.expected));
        EXPECT_TRUE(Near(Quat::Euler(c.euler) * c.input, c.expected));
    }
}

// Each of these reads differently under any other order than Z, then X, then Y.
TEST(Quat, EulerAppliesZThenXThenY) {
    // Traced for {90, 90, 0} on Up: there is no roll, pitch takes +Y to +Z, and yaw then takes +Z
    // to +X.
    const Turn cases[] = {
        {{90, 90, 0}, Vec3::Forward(), {0, -1, 0}},  // Y then X would give +X
        {{90, 90, 0}, Vec3::Right(), {0, 0, -1}},
        {{90, 90, 0}, Vec3::Up(), {1, 0, 0}},
        {{0, 90, 90}, Vec3::Right(), {0, 1, 0}},  // Y then Z would give -Z
        {{0, 90, 90}, Vec3::Up(), {0, 0, 1}},
        {{90, 90, 90}, Vec3::Right(), {1, 0, 0}},  // Z lifts it, X tips it forward, Y swings it right
    };
    for (const Turn& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << Show(c.euler) << " * " << Show(c.input));
        // Goes through the three-float overload of Euler, where the test before it uses the
        // Vector3 one.
        EXPECT_TRUE(Near(Quat::Euler(c.euler.x, c.euler.y, c.euler.z) * c.input, c.expected));
    }
}

// The pitch read back stays within 90 degrees of level, as 0 to 90 or 270 to 360, so a steeper
// input returns as another triple for the same rotation. For a pitch of 120, forward becomes (0,
// -0.87, -0.5); a pitch of 60 gives (0, -0.87, 0.5), and the yaw of 180 turns its z to -0.5.
TEST(Quat, ToEulerReadsBackEachAngleInZeroTo360) {
    struct Case {
        Vector3 euler, expected;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 400, 0}, {0, 40, 0}},
        {{45, 180, 0}, {45, 180, 0}},
        {{0, 0, -180}, {0, 0, 180}},
        {{120, 0, 0}, {60, 180, 180}},  // past straight down reads as flipped over the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << Show(c.euler));
        EXPECT_TRUE(SameEuler(Quat::ToEuler(Quat::Euler(c.euler)), c.expected));
    }
}

// At a pitch of 90 or -90, yaw and roll turn about the same line, so only their difference or sum
// can be recovered. The rule is that roll reads 0 and yaw takes it all: 30 - 20 = 10 looking down,
// 30 + 20 = 50 looking up.
TEST(Quat, ToEulerAtStraightUpOrDownPutsTheWholeTurnInYaw) {
    struct Case {
        Vector3 euler, expected;
    } cases[] = {
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},    // looking down, roll undoes yaw
        {{-90, 30, 20}, {270, 50, 0}},  // looking up, roll adds to yaw
        {{270, 0, 45}, {270, 45, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << Show(c.euler));
        Vector3 read = Quat::ToEuler(Quat::Euler(c.euler));
        // The tolerance is set by hand because the sine is flat near 90 degrees: an error of 1e-7
        // in it already moves the angle by about 0.026 degrees.
        EXPECT_TRUE(SameEuler(read, c.expected, 0.05f));
        EXPECT_TRUE(SameRotation(Quat::Euler(read), Quat::Euler(c.euler)));
    }
}

TEST(Quat, ToEulerGivesBackTheSameRotationEverywhere) {
    // The values 0.01 either side of 90 and -90 straddle the point where ToEuler has to move all
    // the turn into yaw. With 9 yaws and 7 rolls this makes 756 rotations.
    const float pitches[] = {-180, -135, -90.01f, -90, -89.99f, -45, 0, 30, 89.99f, 90, 90.01f, 170};
    for (float x : pitches) {
        for (float y = -180; y <= 180; y += 45) {
            for (float z = -180; z <= 180; z += 60) {
                Quaternion q = Quat::Euler(x, y, z);
                Vector3 read = Quat::ToEuler(q);
                SCOPED_TRACE(testing::Message()
                             << "Euler(" << x << ", " << y << ", " << z << ") read " << Show(read));
                for (int i = 0; i < 3; ++i) {
                    ASSERT_GE(read[i], 0.0f);
                    // The upper bound is strict. A tiny negative angle such as -1e-6 rounds to
                    // exactly 360 in float once 360 is added, and must not be returned like that.
                    ASSERT_LT(read[i], 360.0f);
                }
                // Compares rotations, not angles, because the triple read back may rightly differ
                // from x, y, z.
                ASSERT_TRUE(SameRotation(Quat::Euler(read), q, 1e-3f));
            }
        }
    }
}

// Forward may have any length, as {0, 0, -3} shows, and a zero forward gives the identity. With
// Right as the up hint the roll reads 270, since a roll of 90 would carry up to the left.
TEST(Quat, LookRotationFacesAlongForward) {
    EXPECT_TRUE(SameEuler(Quat::ToEuler(Quat::LookRotation({1, 0, 0})), {0, 90, 0}));
    EXPECT_TRUE(SameEuler(Quat::ToEuler(Quat::LookRotation({0, 0, -3})), {0, 180, 0}));
    EXPECT_TRUE(SameEuler(Quat::ToEuler(Quat::LookRotation({0, -1, 1})), {45, 0, 0}));
    EXPECT_TRUE(SameEuler(Quat::ToEuler(Quat::LookRotation(Vec3::Forward(), Vec3::Right())), {0, 0, 270}));
    EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::Zero()), Quat::Identity()));

    // Along `up` itself: still faces that way.
    EXPECT_TRUE(Near(Quat::LookRotation(Vec3::Down()) * Vec3::Forward(), Vec3::Down()));

    // In general: forward exact, up kept on the side of the hint and square to forward.
    Vector3 forward{1, 2, 3};
    Quaternion q = Quat::LookRotation(forward, {0, 1, 0});
    EXPECT_TRUE(Near(q * Vec3::Forward(), Vec3::Normalized(forward)));
    // Up cannot equal the hint while forward is tilted. With right level, its y here is the square
    // root of 1 - 4/14, about 0.85.
    EXPECT_GT((q * Vec3::Up()).y, 0);
    EXPECT_NEAR((q * Vec3::Right()).y, 0, 1e-6f);  // no roll
}

TEST(Quat, AngleAxisTurnsLikeAYaw) {
    EXPECT_TRUE(Near(Quat::AngleAxis(90, Vec3::Up()) * Vec3::Forward(), Vec3::Right()));
    EXPECT_TRUE(Near(Quat::AngleAxis(90, {0, 5, 0}) * Vec3::Forward(), Vec3::Right()));  // any axis length
    // Negative, because a positive turn about Right is a pitch down.
    EXPECT_TRUE(Near(Quat::AngleAxis(-90, Vec3::Right()) * Vec3::Forward(), Vec3::Up()));
    EXPECT_TRUE(SameRotation(Quat::AngleAxis(45, Vec3::Zero()), Quat::Identity()));
}

// For opposite vectors the cross product is zero and gives no axis, so any perpendicular one will
// do. The three opposite pairs lie on different world axes, so a fallback axis that happens to be
// parallel to the input fails in one of them.
TEST(Quat, FromToRotationTakesTheShortestTurn) {
    struct Case {
        Vector3 from, to;
        float degrees;
    } cases[] = {
        {Vec3::Forward(), Vec3::Right(), 90}, {{0, 0, 2}, {0, 3, 0}, 90},
        {Vec3::Forward(), {1, 0, 1}, 45},     {Vec3::Forward(), Vec3::Back(), 180},
        {Vec3::Up(), Vec3::Down(), 180},      {Vec3::Right(), Vec3::Left(), 180},
        {Vec3::Forward(), {0, 0, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "FromTo" << Show(c.from) << " to " << Show(c.to));
        Quaternion q = Quat::FromToRotation(c.from, c.to);
        // Both ends are normalized because a rotation keeps length, while from and to may differ
        // in theirs.
        EXPECT_TRUE(Near(q * Vec3::Normalized(c.from), Vec3::Normalized(c.to)));
        EXPECT_NEAR(Quat::Angle(Quat::Identity(), q), c.degrees, 1e-2f);
    }
    EXPECT_TRUE(SameRotation(Quat::FromToRotation(Vec3::Zero(), Vec3::Up()), Quat::Identity()));
}

TEST(Quat, AngleBetweenRotations) {
    Quaternion q = Quat::Euler(10, 20, 30);
    EXPECT_NEAR(Quat::Angle(Quat::Euler(0, 10, 0), Quat::Euler(0, 100, 0)), 90, 1e-3f);
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::Euler(0, 270, 0)), 90, 1e-3f);  // the short way
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::Euler(0, 180, 0)), 180, 1e-3f);
    EXPECT_NEAR(Quat::Angle(q, -q), 0, 1e-3f);  // the same rotation written twice
    // Catches an angle taken as the arccosine of the dot product: half of 0.01 degrees has a
    // cosine about 4e-9 below 1, which float rounds to 1, and the result would be 0.
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::Euler(0, 0.01f, 0)), 0.01f, 1e-4f);
}

TEST(Quat, InverseUndoesTheTurn) {
    Quaternion q = Quat::Euler(25, -70, 140);
    Vector3 v{1, -2, 3};
    EXPECT_TRUE(Near(Quat::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quat::Inverse(q), Quat::Identity()));
}

TEST(Quat, InterpolationTakesTheShortWay) {
    Quaternion a = Quat::Euler(0, 10, 0);
    Quaternion b = Quat::Euler(0, 350, 0);
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, b, 0.5f), Quat::Identity()));  // through 0, not 180
    EXPECT_TRUE(SameRotation(Quat::Lerp(a, b, 0.5f), Quat::Identity()));
    // The dot product of a and b is negative (cos 170), that of a and -b positive (cos 10).
    // Together the cases cover both signs, and each must pass through 0.
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, -b, 0.5f), Quat::Identity()));  // -b is the same rotation
    EXPECT_TRUE(SameRotation(Quat::Lerp(a, -b, 0.5f), Quat::Identity()));
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, b, 2), b));  // t clamped
    EXPECT_TRUE(SameRotation(Quat::Lerp(a, b, -1), a));
    EXPECT_TRUE(
        SameRotation(Quat::Slerp(Quat::Identity(), Quat::Euler(0, 90, 0), 0.25f), Quat::Euler(0, 22.5f, 0)));
    // A plain blend of these two would have a length of about 0.92, the cosine of 22.5 degrees, so
    // Lerp has to normalize its result.
    EXPECT_NEAR(glm::length(Quat::Lerp(a, Quat::Euler(0, 100, 0), 0.5f)), 1, 1e-6f);
}

TEST(Quat, RotateTowardsStepsWithoutOvershoot) {
    Quaternion target = Quat::Euler(0, 90, 0);
    Quaternion step = Quat::RotateTowards(Quat::Identity(), target, 30);
    EXPECT_TRUE(SameRotation(step, Quat::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quat::RotateTowards(Quat::Identity(), target, 200), target));

    // Ten degrees at a time arrives on the tenth step, on the target itself.
    Quaternion current = Quat::Identity();
    for (int step = 1; step <= 10; ++step) {
        current = Quat::RotateTowards(current, target, 10);
        // Step 3 must leave 60 degrees, and so on. Nine steps make 90 only up to rounding, so the
        // ninth may stop a hair short and is not checked.
        if (step < 9) {
            EXPECT_NEAR(Quat::Angle(current, target), 90 - 10 * step, 1e-2f) << "step " << step;
        }
    }
    // Exact equality: the final step must return the target's own components, not a blend that
    // comes close.
    EXPECT_EQ(current, target);
}

}  // namespace
