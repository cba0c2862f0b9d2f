#include "crowd/DleEffect.h"

#include "core/AudioManager.h"
#include "core/PoolControl.h"
#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(DleEffect);

void DleEffect::Describe(FieldVisitor& v) {
    v("dleAudio", dleAudio);
}

void DleEffect::DescribeMethods(MethodTable& table) {
    table.Add("DeleteSelf", &DleEffect::DeleteSelf);
}

void DleEffect::Spawn(int) {
    Invoke("DeleteSelf", ShowSeconds);
    AudioManager* audio = AudioManager::Instance();
    bool muted = audio && audio->IsCloseAudio;
    if (GameObject* sound = dleAudio.Get(); sound && !muted) sound->SetActive(true);
}

// However the puff goes back, its sound goes off with it: a sound child left on would
// play again on the next use, muted or not, and an old DeleteSelf would cut that use short.
void DleEffect::UnSpwan() {
    if (GameObject* sound = dleAudio.Get()) sound->SetActive(false);
    CancelInvoke("DeleteSelf");
}

void DleEffect::DeleteSelf() {
    if (GameObject* sound = dleAudio.Get()) sound->SetActive(false);
    if (PoolControl* pool = PoolControl::Instance()) pool->UnSpwan(GetGameObject());
}
