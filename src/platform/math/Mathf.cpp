/*
 * Stateless scalar helpers in which the angle functions build on the wrapping ones. Repeat folds a
 * value into one period, DeltaAngle turns that into the shortest signed turn, and LerpAngle and
 * MoveTowardsAngle travel along it. Lerp and SmoothStep clamp t, then share LerpUnclamped.
 */
#include <algorithm>
#include <cmath>

#include "platform/math/Math.h"
#include "platform/math/detail/SmoothDamp.h"

namespace Mathf {

float Abs(float f) {
    return std::abs(f);
}
float Min(float a, float b) {
    return std::min(a, b);
}
float Max(float a, float b) {
    return std::max(a, b);
}
float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
float Sign(float f) {
    // Zero counts as positive, so the result is never 0.
    return f >= 0.0f ? 1.0f : -1.0f;
}

float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    // An empty range would divide by zero; it answers 0 for every value.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic has zero slope at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.15625.
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot and rounding drift. A negative maxDelta moves
    // away from the target.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    // Written as a negation so that a NaN length is caught too.
    if (!(length > 0.0f)) return 0.0f;
    // Rounding can land exactly on `length` (tiny negative t) or just below 0; fold both in.
    float wrapped = t - std::floor(t / length) * length;
    return wrapped >= length ? 0.0f : std::max(wrapped, 0.0f);
}

float PingPong(float t, float length) {
    // With length 3, t = 4 wraps to 4 within 6 and folds back to 3 - |4 - 3| = 2.
    float wrapped = Repeat(t, length * 2.0f);
    return length - std::abs(wrapped - length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. A half turn stays +180.
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // The target comes back as given, not wrapped: 350 towards 10 gives 355 with a step of 5, but
    // 10 with a step of 30.
    if (std::abs(delta) <= maxDelta) return target;
    return current + Sign(delta) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    return detail::SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

int RoundToInt(float f) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(f));
}
int FloorToInt(float f) {
    return static_cast<int>(std::floor(f));
}
int CeilToInt(float f) {
    return static_cast<int>(std::ceil(f));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000; the Epsilon term keeps
    // it above zero when both values are near 0.
    float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
    return std::abs(b - a) < tolerance;
}

}  // namespace Mathf
