#include "core/Loading.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(Loading);

namespace {

// Summed frame times land a hair off a whole 60 Hz frame; this much of one still counts.
constexpr double FrameTolerance = 1e-3;

}  // namespace

void Loading::Update() {
    countTime += Time::DeltaTime();
    _frames += FrameRate::ReferenceFrames(Time::UnreplayedDeltaTime());
    SwitchWhenDue();
}

// A 30 Hz frame spans the 121st 60 Hz frame and the next: the switch is asked for in the
// first, and the engine loads the game scene there, before the next step.
void Loading::ReferenceFrameUpdate() {
    _frames += FrameRate::ReferenceFrames(Time::DeltaTime());
    SwitchWhenDue();
}

// Counted in whole 60 Hz frames, as the game was timed at 60 Hz: the switch comes at the
// end of the first 60 Hz frame past the two seconds (the 121st), so the game scene, and
// every level's clock, starts at the same moment at any frame rate.
void Loading::SwitchWhenDue() {
    if (std::floor(_frames + FrameTolerance) <= ShowSeconds * FrameRate::ReferenceHz || _switching) return;
    // Asked once: the load happens at the end of the frame and takes this object with it.
    _switching = true;
    SceneManager::LoadScene("Main");
}

void Loading::Describe(FieldVisitor& v) {
    v("countTime", countTime);
}
