#include "platform/time/FrameRate.h"

#include <algorithm>
#include <cmath>

namespace {

// Sums of float frame times land a hair off whole frames; this much of a frame still
// counts as whole, as the routine timers allow.
constexpr double FrameTolerance = 1e-4;

// The length of the headless 60 Hz frame as the clock adds it up: 1/60 in single
// precision, so game time after k such frames is k of these to the last digit.
constexpr double ReferenceFrameSeconds = double(FrameRate::ReferenceFrame);

// Far out in game time (a huge time scale) frame numbers stop here rather than overflow;
// sums and differences of a few of them stay in range.
constexpr double FarthestFrame = 4.0e18;

long long WholeFrames(double frames) {
    if (!(frames < FarthestFrame)) return (long long)FarthestFrame;
    if (!(frames > -FarthestFrame)) return -(long long)FarthestFrame;
    return (long long)frames;
}

}  // namespace

float FrameRate::ReferenceFrames(float dt) {
    return dt > 0 ? dt / ReferenceFrame : 0;
}

float FrameRate::ReferenceWait(float seconds) {
    double frames = std::ceil(double(seconds) * ReferenceHz - FrameTolerance);
    return float(std::max(frames, 1.0) / ReferenceHz);
}

long long FrameRate::ReferenceFrameAt(double time) {
    return WholeFrames(std::ceil(time / ReferenceFrameSeconds - FrameTolerance));
}

long long FrameRate::ReferenceFramesEnded(double time) {
    return WholeFrames(std::floor(time / ReferenceFrameSeconds + FrameTolerance));
}
