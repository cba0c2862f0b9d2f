#include "enemies/detail/EnemyDeath.h"

#include "core/AudioManager.h"
#include "core/LevelManger.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace detail {

void ExplodeBomber(const Ref<GameObject>& blast, const Ref<GameObject>& effect, float blastSeconds) {
    if (GameObject* killer = blast.Get()) {
        killer->SetActive(true);
        Destroy(*killer, blastSeconds);
    }
    if (GameObject* shown = effect.Get()) shown->SetActive(true);
}

void StartDeathSound(Behaviour& owner, const std::vector<Ref<GameObject>>& sounds, int mostBeforeNew,
                     float seconds, const char* who) {
    LevelManger* level = LevelManger::Instance();
    const AudioManager* audio = AudioManager::Instance();
    if (!level || level->EnemyDeathAudio > mostBeforeNew || (audio && audio->IsCloseAudio)) return;
    if (sounds.empty()) {
        Log::Error(
            Log::Str(who, " ", owner.GetGameObject().Name(),
                     " died with no death sound: give its template's Audiodeath at least one sound object"));
        return;
    }
    int pick = Engine::Current().GetRandom().Range(0, int(sounds.size()));
    if (GameObject* sound = sounds[size_t(pick)].Get()) sound->SetActive(true);
    ++level->EnemyDeathAudio;
    owner.Invoke("InvAudio", seconds);
}

void EndDeathSound() {
    LevelManger* level = LevelManger::Instance();
    if (level && level->EnemyDeathAudio > 0) --level->EnemyDeathAudio;
}

void WearMaterial(const Ref<SkinnedMeshRenderer>& body, const char* path) {
    if (SkinnedMeshRenderer* renderer = body.Get()) renderer->SetMaterials({MaterialRef::Load(path)});
}

}  // namespace detail
