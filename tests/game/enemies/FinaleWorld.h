#pragma once
// The level's end through the real engine and the game's own templates: the stickman
// world (a registered game and level controller that stay out of the way, a formation),
// the level's coin parent and end-gold burst, bullets that stand still where they are put,
// and a recorder of every EndWinGold and StopAttack sent.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/EventUtil.h"
#include "core/PlayeData.h"
#include "crowd/BulletController.h"
#include "enemies/EndEnemyMove.h"
#include "enemies/GiftGoldEffect.h"
#include "enemies/SetEnemyMoves.h"
#include "game/crowd/StickmanWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

class FinaleWorld : public StickmanWorld {
protected:
    FinaleWorld() {
        GameObject& coins = Create("EndGoldPos", &level->GetTransform());
        level->EndGoldPos = coins.GetTransform();
        EventUtil::AddListener(EventEnum::EndWinGold, *recorder, &Recorder::OnEndWinGold);
        EventUtil::AddListener(EventEnum::StopAttack, *recorder, &Recorder::OnStopAttack);
    }

    // The level's end-gold burst, made as the level controller makes it.
    GiftGoldEffect& EndGoldEffect() {
        GameObject* effect = Instantiate("Velkarn/Prop/GiftGoldEffect", level->EndGoldPos.Get());
        EXPECT_NE(effect, nullptr) << Resources::LastError();
        level->EndGoldEffect = effect;
        return *effect->GetComponent<GiftGoldEffect>();
    }

    // A final-battle enemy of the game's templates, standing at `at`, facing +Z.
    Quillon::SetEnemyMoves& FinalEnemy(const char* path, Vector3 at, float hp = 40) {
        GameObject* enemy = Instantiate(path, at, Quat::Identity());
        EXPECT_NE(enemy, nullptr) << Resources::LastError();
        auto& unit = *enemy->GetComponent<Quillon::SetEnemyMoves>();
        unit.Hp = hp;
        return unit;
    }

    // A bullet of `damage` at `at`, which stays there until it is taken away.
    GameObject& Bullet(Vector3 at, float damage) {
        GameObject& bullet = Create("Bullet");
        bullet.SetTag("Bullet");
        bullet.AddComponent<SphereCollider>().isTrigger = true;
        bullet.GetComponent<SphereCollider>()->radius = 0.2f;
        bullet.AddComponent<Rigidbody>().isKinematic = true;
        auto& shot = bullet.AddComponent<BulletController>();
        shot.Speed = 0;
        shot.AttackNum = damage;
        bullet.GetTransform().SetPosition(at);
        return bullet;
    }

    // A plain body on `layer` standing at `at` for one step, then gone.
    void Touch(Vector3 at, int layer) {
        GameObject& toucher = Create("Toucher");
        toucher.SetLayer(layer);
        toucher.AddComponent<BoxCollider>().size = {0.4f, 1.6f, 0.4f};
        toucher.AddComponent<Rigidbody>().isKinematic = true;
        toucher.GetTransform().SetPosition(at + Vector3{0, 0.8f, 0});
        Frames(1);
        DestroyImmediate(toucher);
    }

    // Every final-battle enemy standing (active, tagged "Enemy").
    static std::vector<Quillon::SetEnemyMoves*> FinalEnemies() {
        std::vector<Quillon::SetEnemyMoves*> found;
        for (GameObject* enemy : GameObject::FindGameObjectsWithTag("Enemy"))
            if (auto* unit = enemy->GetComponent<Quillon::SetEnemyMoves>()) found.push_back(unit);
        return found;
    }

    int CoinsUnderEndGoldPos() const {
        return level->EndGoldPos->ChildCount() - (level->EndGoldEffect ? 1 : 0);
    }

    struct Recorder : Behaviour {
        std::vector<int> endWinGold;
        std::vector<int> stopAttack;
        void OnEndWinGold(EventArg arg) { endWinGold.push_back(arg.value_or(-1)); }
        void OnStopAttack(EventArg arg) { stopAttack.push_back(arg.value_or(-1)); }
    };
    Recorder* recorder = &Create("Recorder").AddComponent<Recorder>();
};
