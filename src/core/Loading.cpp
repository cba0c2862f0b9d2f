#include "core/Loading.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(Loading);

void Loading::Start() {
    _firstFrame = FrameRate::ReferenceFrameAt(Clock::Current()->GameTime());
}

void Loading::Update() {
    countTime += Time::DeltaTime();
    SwitchWhenDue();
}

// A 30 Hz frame spans the 121st 60 Hz frame and the next: the switch is asked for in the
// first, and the engine loads the game scene there, before the next step.
void Loading::ReferenceFrameUpdate() {
    SwitchWhenDue();
}

// Counted in whole 60 Hz frames, as the game was timed at 60 Hz: the switch comes at the
// end of the first 60 Hz frame past the two seconds (the 121st), so the game scene, and
// every level's clock, starts at the same moment at any frame rate.
void Loading::SwitchWhenDue() {
    long long frames = FrameRate::ReferenceFramesEnded(Clock::Current()->GameTime()) - (_firstFrame - 1);
    if (frames <= (long long)(ShowSeconds * FrameRate::ReferenceHz) || _switching) return;
    // Asked once: the load happens at the end of the frame and takes this object with it.
    _switching = true;
    SceneManager::LoadScene("Main");
}

void Loading::Describe(FieldVisitor& v) {
    v("countTime", countTime);
}
