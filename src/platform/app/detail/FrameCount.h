#pragma once
#include <algorithm>
#include <cmath>

namespace detail {

// The whole frames at `fps` that cover `seconds`: 0.5 s at 60 fps is 30 frames, and a
// sliver more than a frame's worth still counts as one more. The small tolerance keeps
// 0.1 * 30 (3.0000000000000004 in doubles) at 3 frames instead of 4.
inline long long FramesFor(double seconds, int fps) {
    if (!(seconds > 0)) return 0;
    double frames = std::ceil(seconds * fps - 1e-6);
    return static_cast<long long>(std::min(frames, 1e15));
}

}  // namespace detail
