#pragma once
#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/SkinnedMeshRenderer.h"

class Collider;

// What the track's enemies and the final battle's do alike when they die or are hit.
namespace detail {

// A bomber's explosion: `blast` (the object that kills stickmen) shown and gone
// `blastSeconds` later, `effect` shown. Either may be missing.
void ExplodeBomber(const Ref<GameObject>& blast, const Ref<GameObject>& effect, float blastSeconds);

// True when `other` is a bullet that may hurt an enemy now: not while the level makes
// enemies invincible, and not once the enemy is dead (its collider goes at death, but the
// other contacts of that step still come).
bool BulletHits(const Collider& other, bool dead);

// Takes the bullet's damage off `hp`; a red enemy (`red`) shows its hit look (`flash`) on
// the first hit it takes while not flashing (`hit`). True when the hit left no hit points.
bool TakeBullet(Collider& bullet, float& hp, bool& hit, bool red, const std::function<void()>& flash);

// Replaces the body's whole material list by the one material at `path`.
void WearMaterial(const Ref<SkinnedMeshRenderer>& body, const char* path);

}  // namespace detail
