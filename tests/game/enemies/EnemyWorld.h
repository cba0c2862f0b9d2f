#pragma once
// The game's own enemy, group, stickman and bullet templates (the real assets folder) in
// the bare level of StickmanWorld, with the running phase on, so enemy groups stay.
#include <gtest/gtest.h>

#include <string>

#include "core/PoolControl.h"
#include "crowd/BulletController.h"
#include "enemies/Enemy.h"
#include "game/crowd/StickmanWorld.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Instantiate.h"

class EnemyWorld : public StickmanWorld {
protected:
    static constexpr const char* BulletPath = "Velkarn/BulletS/0";
    static constexpr const char* HitPath = "Velkarn/Material/Hit";
    static constexpr const char* DeadPath = "Velkarn/Material/hui";
    static constexpr const char* RedPath = "Velkarn/Material/大红人";

    EnemyWorld() { game->IsGame = true; }

    GameObject& Spawn(const std::string& path, Vector3 at = {0, 0, 0}, float yaw = 0,
                      Transform* parent = nullptr) {
        GameObject* made = Instantiate(path, at, Quat::Euler({0, yaw, 0}), parent);
        EXPECT_NE(made, nullptr) << Resources::LastError();
        return *made;
    }
    static Enemy& Unit(GameObject& object) { return *object.GetComponent<Enemy>(); }

    // `count` pooled bullets of `damage` inside the enemy's body, all met in the next step.
    void Shoot(GameObject& enemy, float damage, int count = 1) {
        GameObject& muzzle = Create("Muzzle");
        muzzle.GetTransform().SetPosition(enemy.GetTransform().Position() + Vector3{0, 1, 0});
        for (int i = 0; i < count; ++i) {
            GameObject* bullet = PoolControl::Instance()->Spawn(BulletPath, muzzle.GetTransform(), 0);
            ASSERT_NE(bullet, nullptr);
            bullet->GetComponent<BulletController>()->AttackNum = damage;
        }
        Destroy(muzzle);
    }
    // One shot, then frames until that bullet has gone through.
    void ShootAndWait(GameObject& enemy, float damage) {
        Shoot(enemy, damage);
        Frames(5);
    }

    static std::string Look(GameObject& enemy) {
        const Enemy& unit = Unit(enemy);
        if (!unit.skin || unit.skin->SharedMaterials().empty()) return "";
        const MaterialRef& worn = unit.skin->SharedMaterials().front();
        return worn ? worn->Path() : "";
    }
    static int State(GameObject& enemy) { return Unit(enemy).animator->GetInteger("State"); }

    bool Listed(GameObject& enemy) const {
        for (const auto& listed : game->EnemyList)
            if (listed.Get() == &enemy) return true;
        return false;
    }
};
