#include <gtest/gtest.h>

#include <string>

#include "core/PlayeData.h"
#include "crowd/BulletController.h"
#include "game/track/TrackWorld.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "track/AddEnemy.h"

namespace {

// Counts the bullets that reach the barrier it sits on, up to the one that breaks it.
class HitCounter : public Behaviour {
public:
    int hits = 0;
    int toBreak = 0;  // 0 while the barrier stands
    AddEnemy* barrier = nullptr;

    void OnTriggerEnter(Collider& other) override {
        if (!other.GetGameObject().CompareTag("Bullet") || toBreak) return;
        ++hits;
        // The barrier's own handler ran first (it was added first): it shows the hit.
        if (barrier && barrier->IsBroken()) toBreak = hits;
    }
};

class AttackPowerShots : public TrackWorld {};

}  // namespace

// The stored attack-power level arms the crowd that starts after it: five real stickmen
// shoot a 40-point barrier in front of them, and the bullets that break it grow fewer
// with the level (1, 1.8 and 2.8 hit points a bullet).
TEST_F(AttackPowerShots, AHigherLevelBreaksABarrierInFewerHits) {
    struct Case {
        int level;
        int hits;
    };
    for (const Case c : {Case{1, 40}, Case{5, 23}, Case{10, 15}}) {
        SCOPED_TRACE("attack level " + std::to_string(c.level));
        Reload();
        PlayeData::SetAttackNum(c.level);
        AddEnemy& barrier =
            Place<AddEnemy>("Velkarn/Prop/AddEnemy/0", {0, 0, 6}, [](AddEnemy& placed) { placed.Hp = 40; });
        HitCounter& counter = barrier.GetGameObject().AddComponent<HitCounter>();
        counter.barrier = &barrier;
        StartCrowd(5);
        game->IsGamePlay = true;
        level->IsUpAttack = true;
        for (int frame = 0; frame < 60 * 60 && !counter.toBreak; ++frame) Frames(1);
        EXPECT_EQ(counter.toBreak, c.hits) << counter.hits << " bullets reached it";
        game->IsGamePlay = false;
        for (const Ref<GameObject>& stickman : game->TeammateList)
            if (stickman) DestroyImmediate(*stickman);
        game->TeammateList.clear();
        Frames(int(60 * BulletController::LifeSeconds) +
               1);  // their bullets in flight are gone before the next
    }
}
