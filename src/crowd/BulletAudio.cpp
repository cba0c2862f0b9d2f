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

void BulletAudio::DeleteSelf() {
    if (LevelManger* level = LevelManger::Instance(); level && level->BulletNumberAudio > 0)
        --level->BulletNumberAudio;
    if (PoolControl* pool = PoolControl::Instance()) pool->UnSpwan(GetGameObject());
}
