/*
 * Gives tests comparisons for vectors, rotations and colours that explain themselves when they
 * fail. The Near, SameRotation and SameEuler functions return an AssertionResult for use inside
 * EXPECT_TRUE, and on failure they build their message with the Show overloads.
 */
#pragma once
// Readable comparisons for math values: GoogleTest cannot print GLM types on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "platform/math/Math.h"

inline std::string Show(Vector3 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

inline std::string Show(Vector2 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ")";
    return out.str();
}

// Shown as Euler degrees because raw quaternion components are hard to read. The comparison itself
// does not use these angles.
inline std::string Show(Quaternion q) {
    return Show(Quat::ToEuler(q)) + " as Euler degrees";
}

inline std::string Show(Color c) {
    std::ostringstream out;
    out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    return out.str();
}

// Measures the straight distance between the two points, not each component, so small errors on
// several axes add up. A NaN makes the comparison false and so fails.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << Show(actual) << ", expected " << Show(expected);
}

// Same rotation, whichever of q and -q each side happens to be.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                               float degrees = 1e-2f) {
    // The angle between the rotations is in degrees, so the tolerance reads the same for any axis.
    float between = Quat::Angle(actual, expected);
    if (between <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << Show(actual) << ", expected " << Show(expected) << ", "
                                         << between << " degrees apart";
}

// Euler angles read back: each component within [0, 360) and matching up to a full turn.
inline ::testing::AssertionResult SameEuler(Vector3 actual, Vector3 expected, float degrees = 1e-2f) {
    for (int i = 0; i < 3; ++i) {
        // Written as a negated range check so that a NaN, which fails every comparison, is
        // reported as well.
        if (!(actual[i] >= 0.0f && actual[i] < 360.0f))
            return ::testing::AssertionFailure()
                   << "component " << i << " of " << Show(actual) << " is outside [0, 360)";
        // Taking the shortest turn lets 359.995 match an expected 0, and lets an expected -90
        // match a reading of 270.
        if (std::abs(Mathf::DeltaAngle(actual[i], expected[i])) > degrees)
            return ::testing::AssertionFailure() << "got " << Show(actual) << ", expected " << Show(expected);
    }
    return ::testing::AssertionSuccess();
}

// Unlike the vector version, this holds each channel to the tolerance on its own, alpha included.
inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1e-5f) {
    bool close = std::abs(actual.r - expected.r) <= tolerance &&
                 std::abs(actual.g - expected.g) <= tolerance &&
                 std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << Show(actual) << ", expected " << Show(expected);
}
