/*
 * Limits how many death sounds run at once through the level's EnemyDeathAudio counter, which
 * Start raises and End lowers. Each true result from Start therefore needs one later End, or the
 * counter stays up and in time blocks new sounds.
 */
#include "enemies/detail/DeathSound.h"

#include "core/AudioManager.h"
#include "core/LevelManger.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace DeathSound {

bool Start(const std::vector<Ref<GameObject>>& sounds, std::string_view owner) {
    LevelManger* level = LevelManger::Instance();
    const AudioManager* audio = AudioManager::Instance();
    if (!level || level->EnemyDeathAudio > MaxBeforeNew || (audio && audio->IsCloseAudio)) return false;
    if (sounds.empty()) {
        Log::Error(Log::Str(owner,
                            " died with no death sound: give its template's Audiodeath at least one "
                            "sound object"));
        return false;
    }
    int pick = Engine::Current().GetRandom().Range(0, int(sounds.size()));
    // An empty reference plays nothing but still counts and returns true.
    if (GameObject* sound = sounds[size_t(pick)].Get()) sound->SetActive(true);
    ++level->EnemyDeathAudio;
    return true;
}

void End() {
    LevelManger* level = LevelManger::Instance();
    if (level && level->EnemyDeathAudio > 0) --level->EnemyDeathAudio;
}

}  // namespace DeathSound
