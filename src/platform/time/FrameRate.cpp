#include "platform/time/FrameRate.h"

#include <algorithm>
#include <cmath>

namespace {

// Sums of float frame times land a hair off whole frames; this much of a frame still
// counts as whole, as the routine timers allow.
constexpr double FrameTolerance = 1e-4;

}  // namespace

float FrameRate::ReferenceFrames(float dt) {
    return dt > 0 ? dt / ReferenceFrame : 0;
}

float FrameRate::ReferenceWait(float seconds) {
    double frames = std::ceil(double(seconds) * ReferenceHz - FrameTolerance);
    return float(std::max(frames, 1.0) / ReferenceHz);
}
