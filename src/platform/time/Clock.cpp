#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/time/FrameRate.h"

namespace {

Clock* current = nullptr;

// A frame of exactly one fixed step, summed from floats, may come out a hair short of
// it; this much of a step (in step units) still counts as a whole one.
constexpr double StepTolerance = 1e-6;

float ClampFrameTime(float dt) {
    if (!(dt > 0)) return 0;  // also catches NaN
    return std::min(dt, Clock::MaxFrameTime);
}

}  // namespace

int Clock::BeginFrame(float dt) {
    if (_inFixedStep) {
        Log::Error("Clock::BeginFrame was called inside a fixed step; end the step first");
        EndFixedStep();
    }
    _unscaledDeltaTime = ClampFrameTime(dt);
    double scaled = double(_unscaledDeltaTime) * double(_timeScale);
    _deltaTime = float(scaled);
    _unscaledTime += _unscaledDeltaTime;
    _replayedUpTo = _gameTime;
    _replayed = false;
    _gameTime += scaled;
    ++_frameCount;

    _accumulator += scaled;
    double owed = std::floor(_accumulator / _fixedDeltaTime + StepTolerance);
    if (owed <= 0) return 0;
    _accumulator -= owed * _fixedDeltaTime;  // the dropped excess goes too
    // At a huge time scale the product above rounds by more than a step either way; what
    // is left is less than a step in any case, or the game would owe (or be owed) hours
    // of steps once the scale comes back.
    if (!(_accumulator >= 0 && _accumulator < _fixedDeltaTime)) _accumulator = 0;
    return int(std::min(owed, double(MaxFixedStepsPerFrame)));
}

void Clock::BeginFixedStep() {
    if (_inFixedStep) {
        Log::Error("Clock::BeginFixedStep was called twice without EndFixedStep in between");
        return;
    }
    _inFixedStep = true;
    _fixedTime += _fixedDeltaTime;
    long long frame = FrameRate::ReferenceFrameAt(_fixedTime);
    if (!_inReferenceFrame && frame < FrameRate::ReferenceFramesEnded(_gameTime)) {
        _stepInEarlierFrame = true;
        _inReferenceFrame = true;
        _referenceFrameTime = double(frame) * double(FrameRate::ReferenceFrame);
    }
}

void Clock::EndFixedStep() {
    if (!_inFixedStep) Log::Error("Clock::EndFixedStep was called without BeginFixedStep");
    _inFixedStep = false;
    if (_stepInEarlierFrame) _inReferenceFrame = false;
    _stepInEarlierFrame = false;
}

long long Clock::ReferenceFrameNow() const {
    bool step = _inFixedStep && !_inReferenceFrame;
    return FrameRate::ReferenceFrameAt(step ? _fixedTime : GameTime());
}

bool Clock::BeginEarlierFrame(long long frame) {
    if (frame >= FrameRate::ReferenceFramesEnded(GameTime())) return false;
    _savedInReferenceFrame = _inReferenceFrame;
    _savedReferenceFrameTime = _referenceFrameTime;
    _inReferenceFrame = true;
    _referenceFrameTime = double(frame) * double(FrameRate::ReferenceFrame);
    return true;
}

void Clock::EndEarlierFrame() {
    _inReferenceFrame = _savedInReferenceFrame;
    _referenceFrameTime = _savedReferenceFrameTime;
}

float Clock::UnreplayedDeltaTime() const {
    return _replayed ? float(std::max(0.0, _gameTime - _replayedUpTo)) : _deltaTime;
}

void Clock::BeginReferenceFrame(double time) {
    _inReferenceFrame = true;
    _referenceFrameTime = time;
    _referenceDeltaTime = float(std::max(0.0, time - _replayedUpTo));
    _replayedUpTo = std::max(_replayedUpTo, time);
    _replayed = true;
    _replaying = true;
}

void Clock::EndReferenceFrame() {
    _inReferenceFrame = false;
    _replaying = false;
}

void Clock::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        Log::Error(Log::Str("Clock::SetFixedDeltaTime was given ", seconds,
                            "; a fixed step must last more than 0 seconds"));
        return;
    }
    _fixedDeltaTime = seconds;
}

void Clock::SetTimeScale(float scale) {
    if (std::isinf(scale)) {
        Log::Error("Clock::SetTimeScale was given an infinite scale; the time scale stays as it was");
        return;
    }
    _timeScale = scale > 0 ? scale : 0;  // also catches NaN
}

Clock* Clock::Current() {
    return current;
}

void Clock::SetCurrent(Clock* clock) {
    current = clock;
}
