/*
 * Holds the steps enemies share when hit or dying: BulletHits decides whether a touch counts,
 * TakeBullet then applies the damage, and ExplodeBomber sets off a bomber.
 */
#include "enemies/detail/EnemyDeath.h"

#include "core/LevelManger.h"
#include "crowd/BulletController.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

namespace detail {

void ExplodeBomber(const Ref<GameObject>& blast, const Ref<GameObject>& effect, float blastSeconds) {
    if (GameObject* killer = blast.Get()) {
        killer->SetActive(true);
        Destroy(*killer, blastSeconds);
    }
    if (GameObject* shown = effect.Get()) shown->SetActive(true);
}

bool BulletHits(const Collider& other, bool dead) {
    if (dead || !other.GetGameObject().CompareTag("Bullet")) return false;
    const LevelManger* level = LevelManger::Instance();
    // Without a level there is no invincible phase, so the bullet counts.
    return !(level && level->IsEnemyInvincible);
}

bool TakeBullet(Collider& bullet, float& hp, bool& hit, bool red, const std::function<void()>& flash) {
    // The caller clears hit, so two bullets in one physics step flash once but both take hit
    // points: with damage 3, 5 falls to 2 (false), then to -1 (true).
    if (red && !hit) {
        flash();
        hit = true;
    }
    if (const auto* shot = bullet.GetGameObject().GetComponent<BulletController>()) hp -= shot->Damage();
    return hp <= 0;
}

void WearMaterial(const Ref<SkinnedMeshRenderer>& body, const char* path) {
    if (SkinnedMeshRenderer* renderer = body.Get()) renderer->SetMaterials({MaterialRef::Load(path)});
}

}  // namespace detail
