#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/SkinnedMeshRenderer.h"

class Behaviour;

// What the track's enemies and the final battle's do alike when they die or are hit.
namespace detail {

// A bomber's explosion: `blast` (the object that kills stickmen) shown and gone
// `blastSeconds` later, `effect` shown. Either may be missing.
void ExplodeBomber(const Ref<GameObject>& blast, const Ref<GameObject>& effect, float blastSeconds);

// One of `sounds` at random, unless sound is muted or more than `mostBeforeNew` are
// counted as playing on the level's EnemyDeathAudio; the owner's "InvAudio" is called
// `seconds` later to count it out again (EndDeathSound). An empty list is a template fault
// and is logged, naming `who`.
void StartDeathSound(Behaviour& owner, const std::vector<Ref<GameObject>>& sounds, int mostBeforeNew,
                     float seconds, const char* who);
void EndDeathSound();

// Replaces the body's whole material list by the one material at `path`.
void WearMaterial(const Ref<SkinnedMeshRenderer>& body, const char* path);

}  // namespace detail
