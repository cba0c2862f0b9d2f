#include "core/Loading.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(Loading);

void Loading::Update() {
    countTime += Time::DeltaTime();
    // Asked once: the load happens at the end of the frame and takes this object with it.
    if (countTime <= ShowSeconds || _switching) return;
    _switching = true;
    SceneManager::LoadScene("Main");
}

void Loading::Describe(FieldVisitor& v) {
    v("countTime", countTime);
}
