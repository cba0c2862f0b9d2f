#pragma once
// Vectors, quaternions, scalars and matrices for the whole engine; GLM underneath.
//
// Conventions, everywhere:
//   - Left-handed, Y up, +Z forward, +X right. A yaw of +90 turns forward (+Z) into +X;
//     a pitch of +90 turns forward down (-Y); a roll of +90 turns right (+X) into up.
//   - Every angle at every function is in degrees, except Vec3::RotateTowards, whose
//     parameter says radians.
//   - Euler (x, y, z): rotate about Z by z, then about X by x, then about Y by y
//     (rotation = Ry * Rx * Rz). Reading Euler angles back gives each in [0, 360).
//   - Forward = rotation * (0,0,1), Right = rotation * (1,0,0), Up = rotation * (0,1,0).
//   - Cross is the usual formula, so Cross(Right, Up) == Forward.
#include <limits>

#include "platform/math/Color.h"
#include "platform/math/MathTypes.h"
#include "platform/math/Random.h"

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();  // smallest float above 0
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

float Abs(float f);
float Min(float a, float b);
float Max(float a, float b);
float Clamp(float value, float min, float max);
float Clamp01(float value);
float Sign(float f);  // 1 for zero and positives, -1 for negatives

float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);                // clamped to [0, 1]; 0 when a == b
float SmoothStep(float from, float to, float t);                 // Lerp eased in and out (3t^2 - 2t^3)
float MoveTowards(float current, float target, float maxDelta);  // never overshoots

float Repeat(float t, float length);            // wraps into [0, length); length must be > 0
float PingPong(float t, float length);          // 0 -> length -> 0 -> ...; length must be > 0
float DeltaAngle(float current, float target);  // shortest turn, in (-180, 180]
float LerpAngle(float a, float b, float t);     // along the shortest turn, t clamped
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped approach: reaches `target` in about `smoothTime` seconds without
// overshooting. `velocity` is the caller's state, kept between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

int RoundToInt(float f);  // halves round away from zero: 2.5 -> 3, -2.5 -> -3
int FloorToInt(float f);
int CeilToInt(float f);
bool Approximately(float a, float b);  // equal within a relative 1e-6
}  // namespace Mathf

namespace Vec3 {
Vector3 Zero(), One(), Up(), Down(), Left(), Right(), Forward(), Back();  // Left = -X, Down = -Y, Back = -Z

float Magnitude(Vector3 v);
float SqrMagnitude(Vector3 v);
float Distance(Vector3 a, Vector3 b);
float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
Vector3 Normalized(Vector3 v);        // vectors shorter than 1e-5 become zero
Vector3 Scale(Vector3 a, Vector3 b);  // component by component
Vector3 ClampMagnitude(Vector3 v, float maxLength);

Vector3 Project(Vector3 v, Vector3 onNormal);  // zero when onNormal is zero
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
Vector3 Reflect(Vector3 direction, Vector3 normal);  // normal must be unit length

float Angle(Vector3 from, Vector3 to);  // unsigned, 0..180; 0 when either is zero
// Signed as a positive AngleAxis about `axis` turns: SignedAngle(Forward, Right, Up) == +90.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to [0, 1]
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector3 Slerp(Vector3 a, Vector3 b, float t);  // turns the direction, lerps the length; t clamped
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);  // never overshoots
// Turns `current` towards `target` by at most maxRadiansDelta (RADIANS) and moves its
// length towards the target's by at most maxMagnitudeDelta; never overshoots either.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Mathf::Infinity);
}  // namespace Vec3

namespace Quat {
Quaternion Identity();
Quaternion Euler(float x, float y, float z);  // Ry(y) * Rx(x) * Rz(z)
Quaternion Euler(Vector3 degrees);
Vector3 ToEuler(Quaternion q);  // each in [0, 360); at x = 90 or 270 z reads 0, y takes it all
// AngleAxis(90, Up) turns Forward into Right, as a yaw does; a zero axis gives identity.
Quaternion AngleAxis(float degrees, Vector3 axis);
// Forward along `forward`, up as close to `up` as it can be; zero forward -> identity.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vec3::Up());
Quaternion FromToRotation(Vector3 from, Vector3 to);  // the shortest turn; zero vectors -> identity
Quaternion Inverse(Quaternion q);
Vector3 Rotate(Quaternion q, Vector3 v);  // q * v

float Angle(Quaternion a, Quaternion b);                // 0..180
Quaternion Slerp(Quaternion a, Quaternion b, float t);  // shortest way, t clamped
Quaternion Lerp(Quaternion a, Quaternion b, float t);   // normalised lerp, shortest way, t clamped
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);  // never overshoots
}  // namespace Quat

// Matrices for the transform hierarchy.
namespace Mat4 {
Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);  // scales, then rotates, then moves
Vector3 MultiplyPoint(const Matrix4& m, Vector3 point);             // with translation (and w divide)
Vector3 MultiplyVector(const Matrix4& m, Vector3 vector);           // no translation
Matrix4 Inverse(const Matrix4& m);
}  // namespace Mat4
