#include "crowd/BulletAudio.h"

#include "core/LevelManger.h"
#include "core/PoolControl.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

REGISTER_COMPONENT(BulletAudio);

void BulletAudio::DescribeMethods(MethodTable& table) {
    table.Add("DeleteSelf", &BulletAudio::DeleteSelf);
}

void BulletAudio::Spawn(int) {
    Invoke("DeleteSelf", Engine::Current().GetRandom().Range(0.5f, 1.5f));
}

// Parked by the pool before its time, the sound must not lower the count or park its
// next use when the old call comes due.
void BulletAudio::UnSpwan() {
    CancelInvoke("DeleteSelf");
}

void BulletAudio::DeleteSelf() {
    if (LevelManger* level = LevelManger::Instance(); level && level->BulletNumberAudio > 0)
        --level->BulletNumberAudio;
    if (PoolControl* pool = PoolControl::Instance()) pool->UnSpwan(GetGameObject());
}
