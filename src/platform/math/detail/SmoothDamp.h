#pragma once
#include <algorithm>
#include <cmath>

#include "platform/math/MathTypes.h"

namespace detail {

inline float Length(float v) {
    return std::abs(v);
}
inline float Length(Vector3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
inline float DotOf(float a, float b) {
    return a * b;
}
inline float DotOf(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A critically damped spring stepped in closed form for one frame. e^-x is replaced by a
// cheap rational fit that stays within about 0.1% while the frame is shorter than half the smooth
// time. Shared by the float and vector forms so both settle the same way.
template <typename V>
V SmoothDamp(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0.0f)) return current;  // a paused or empty frame moves nothing
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // Limit how far behind the target we may be so the speed never exceeds maxSpeed.
    V offset = current - target;
    float maxOffset = maxSpeed * smoothTime;
    float offsetLength = Length(offset);
    if (offsetLength > maxOffset) offset = offset * (maxOffset / offsetLength);
    V goal = current - offset;

    V impulse = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * impulse) * decay;
    V next = goal + (offset + impulse) * decay;

    // The fit can carry us past the target on long frames; stop there instead.
    if (DotOf(target - current, next - target) > 0.0f) {
        next = target;
        velocity = V(0.0f);
    }
    return next;
}

}  // namespace detail
