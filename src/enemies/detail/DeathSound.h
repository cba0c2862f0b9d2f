#pragma once
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The death sounds of the enemies, capped on the level's EnemyDeathAudio count: a new one
// starts only while at most MaxBeforeNew play, and counts as playing for Seconds.
//
//   if (DeathSound::Start(Audiodeath, Name())) Invoke("InvAudio", DeathSound::Seconds);
//   void InvAudio() { DeathSound::End(); }
namespace DeathSound {

inline constexpr int MaxBeforeNew = 5;
inline constexpr float Seconds = 0.3f;

// Shows one of `sounds` at random and counts it, unless the cap is reached or sound is
// muted; false when none started. An empty list is a template error, said naming `owner`.
bool Start(const std::vector<Ref<GameObject>>& sounds, std::string_view owner);
// One sound less is playing.
void End();

}  // namespace DeathSound
