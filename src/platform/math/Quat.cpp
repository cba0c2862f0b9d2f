#include <cmath>

#include "platform/math/Math.h"
#include "platform/math/detail/Perpendicular.h"

namespace {

constexpr float kMinLength = 1e-5f;

// Below this cos x (about 0.0006 degrees from straight up or down) yaw and roll turn
// about the same world axis, so only their sum (or difference) can be read back.
constexpr double kGimbalCos = 1e-5;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

float Wrap360(double degrees) {
    float wrapped = static_cast<float>(std::fmod(degrees, 360.0));
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;  // -1e-6 + 360 rounds up to 360
}

// Element at row `row`, column `column` of the rotation matrix.
double At(const glm::dmat3& m, int row, int column) {
    return m[column][row];
}

}  // namespace

namespace Quat {

Quaternion Identity() {
    return {1, 0, 0, 0};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    float length = glm::length(axis);
    if (length < kMinLength) return Identity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / length);
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Vec3::Up()) * AngleAxis(x, Vec3::Right()) * AngleAxis(z, Vec3::Forward());
}

Quaternion Euler(Vector3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

// With R = Ry * Rx * Rz written out:
//   R[1][2] = -sin x
//   R[0][2] =  sin y cos x    R[2][2] = cos y cos x
//   R[1][0] =  cos x sin z    R[1][1] = cos x cos z
// and, when cos x is 0, R[0][0] = cos(y -+ z), R[2][0] = -sin(y -+ z), read as y with z = 0.
// Worked in double: near straight up or down y and z come from tiny matrix entries, and
// float rounding there would tear them a tenth of a degree apart.
Vector3 ToEuler(Quaternion q) {
    glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(q)));
    double cosX = std::hypot(At(m, 1, 0), At(m, 1, 1));
    double x = std::atan2(-At(m, 1, 2), cosX);
    double y = 0.0;
    double z = 0.0;
    if (cosX > kGimbalCos) {
        y = std::atan2(At(m, 0, 2), At(m, 2, 2));
        z = std::atan2(At(m, 1, 0), At(m, 1, 1));
    } else {
        y = std::atan2(-At(m, 2, 0), At(m, 0, 0));
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    float length = glm::length(forward);
    if (length < kMinLength) return Identity();
    Vector3 f = forward / length;
    Vector3 right = glm::cross(up, f);
    float rightLength = glm::length(right);
    // Looking along `up` itself leaves the roll open; take the plain turn from forward.
    if (rightLength < 1e-6f) return FromToRotation(Vec3::Forward(), f);
    right /= rightLength;
    glm::mat3 basis(right, glm::cross(f, right), f);  // columns: where X, Y and Z go
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    float fromLength = glm::length(from);
    float toLength = glm::length(to);
    if (fromLength < kMinLength || toLength < kMinLength) return Identity();
    Vector3 a = from / fromLength;
    Vector3 b = to / toLength;
    float cosAngle = glm::dot(a, b);
    if (cosAngle < -1.0f + 1e-6f) return glm::angleAxis(Mathf::PI, detail::AnyPerpendicular(a));
    // The quaternion for twice the wanted turn is (a.b, a x b); adding the identity and
    // normalising halves it without any trigonometry.
    Vector3 axis = glm::cross(a, b);
    return glm::normalize(Quaternion{1.0f + cosAngle, axis.x, axis.y, axis.z});
}

Quaternion Inverse(Quaternion q) {
    return glm::inverse(q);
}
Vector3 Rotate(Quaternion q, Vector3 v) {
    return q * v;
}

float Angle(Quaternion a, Quaternion b) {
    Quaternion between = glm::inverse(a) * b;
    float sinHalf = std::hypot(between.x, between.y, between.z);
    // |w| picks the shorter of q and -q, which are the same rotation.
    return 2.0f * std::atan2(sinHalf, std::abs(between.w)) * Mathf::Rad2Deg;
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return glm::slerp(a, b, Mathf::Clamp01(t));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle <= maxDegreesDelta) return to;
    return glm::slerp(from, to, maxDegreesDelta / angle);
}

}  // namespace Quat
