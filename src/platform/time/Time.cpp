/*
 * Forwards each static call to the clock that is current at that moment, so nothing is cached and
 * a change of clock shows at the next call. Reads fall back to an idle clock when none is set,
 * while the one write does not.
 */
#include "platform/time/Time.h"

#include "platform/log/Log.h"

namespace {

// The values a clock holds before its first frame, for reads without an engine.
const Clock& Reading() {
    static const Clock idle;
    const Clock* clock = Clock::Current();
    return clock ? *clock : idle;
}

}  // namespace

float Time::DeltaTime() {
    return Reading().DeltaTime();
}

float Time::UnreplayedDeltaTime() {
    return Reading().UnreplayedDeltaTime();
}

float Time::UnscaledDeltaTime() {
    return Reading().UnscaledDeltaTime();
}

float Time::FixedDeltaTime() {
    return Reading().FixedDeltaTime();
}

float Time::TimeScale() {
    return Reading().TimeScale();
}

void Time::SetTimeScale(float scale) {
    Clock* clock = Clock::Current();
    // Reading() can't serve here: its fallback is const and shared by later reads, so it must keep
    // its initial values.
    if (!clock) {
        Log::Error("Time::SetTimeScale was called with no engine clock set; nothing changed");
        return;
    }
    clock->SetTimeScale(scale);
}

float Time::GetTime() {
    const Clock& clock = Reading();
    return float(clock.InFixedStep() ? clock.FixedTime() : clock.GameTime());
}

float Time::UnscaledTime() {
    return float(Reading().UnscaledTime());
}

long long Time::FrameCount() {
    return Reading().FrameCount();
}
