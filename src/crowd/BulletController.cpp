/*
 * Flies a pooled bullet along its forward direction in the fixed step and hands it back through
 * DeleteSelf when its time is up, when it leaves something that stops it or when it is disabled.
 * Hits on boards go through HitBoard, which adds to a fresh label or spawns a new one. The level's
 * TipsNumber is shared by all bullets and bounds how many labels are made.
 */
#include "crowd/BulletController.h"

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PoolControl.h"
#include "crowd/AttakTips.h"
#include "crowd/HitTips.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(BulletController);

namespace {
constexpr const char* TipsPath = "Velkarn/Prop/AttakTips";
constexpr int PlusTips = 40;
constexpr int GoldTips = 41;
constexpr int MaxTipsBeforeNew = 7;  // a new label only while at most this many show
}  // namespace

void BulletController::PrepareTips() {
    // A new label comes while at most MaxTipsBeforeNew show: one more than that at most.
    if (PoolControl* pool = PoolControl::Instance()) pool->Prewarm(TipsPath, MaxTipsBeforeNew + 1);
}

void BulletController::Describe(FieldVisitor& v) {
    v("BulletType", BulletType);
    v("Speed", Speed);
    v("AttackNum", AttackNum);
}

void BulletController::Spawn(int type) {
    BulletType = type;
    // A reused bullet would otherwise keep the factor of its last shooter, so the shooter has to
    // set Power after this call.
    Power = 1;
    // Handed out under a hidden parent it cannot run yet; OnEnable starts its clock once
    // the parent shows again, so it never flies on for ever.
    if (GetGameObject().ActiveInHierarchy()) {
        _lifeLeft = LifeSeconds;
        _aging = true;
    }
}

void BulletController::OnEnable() {
    _lifeLeft = LifeSeconds;
    _aging = true;
}

void BulletController::OnDisable() {
    _aging = false;
    DeleteSelf();
}

void BulletController::DeleteSelf() {
    if (PoolControl* pool = PoolControl::Instance()) pool->UnSpwan(GetGameObject());
}

void BulletController::FixedUpdate() {
    Transform& transform = GetTransform();
    float step = Time::DeltaTime();
    // At the default Speed of 15, a life of 1.5 s carries a bullet about 22.5 units.
    transform.SetPosition(transform.Position() + transform.Forward() * (Speed * step));
    if (!_aging) return;
    _lifeLeft -= step;
    if (_lifeLeft <= 0) DeleteSelf();
}

void BulletController::OnTriggerExit(Collider& other) {
    const GameObject& hit = other.GetGameObject();
    if (hit.CompareTag("Enemy")) {
        DeleteSelf();
        return;
    }
    LevelManger* level = LevelManger::Instance();
    // "coud" objects stop bullets until the level sets IsArriveEnd; with no level they stop them
    // too. After that the bullet flies on, unless a tag below ends it.
    if (hit.Name() == "coud" && !(level && level->IsArriveEnd)) {
        DeleteSelf();
        return;
    }
    if (hit.CompareTag("DigitalBoard") || hit.CompareTag("EndMoney") || hit.CompareTag("DigitalBoardGold")) {
        HitBoard(other.GetGameObject(), hit.CompareTag("DigitalBoardGold"));
        DeleteSelf();
        return;
    }
    if (hit.CompareTag("DigitalBoardGift")) DeleteSelf();
}

void BulletController::HitBoard(GameObject& board, bool gold) {
    LevelManger* level = LevelManger::Instance();
    if (!level) return;
    HitTips& tips = HitTips::For(board);
    // Merging comes before the limit below, so hits still add to a fresh label when no new one may
    // be made.
    if (AttakTips* fresh = tips.MergeInto()) {
        fresh->Merge();
        return;
    }
    // With 7 labels counted an eighth is still made; with 8 the hit shows none, which matches the
    // number PrepareTips parks.
    if (level->TipsNumber > MaxTipsBeforeNew) return;
    if (GameManger* game = GameManger::Instance()) game->OnShock(30);
    ++level->TipsNumber;
    PoolControl* pool = PoolControl::Instance();
    GameObject* made = pool ? pool->Spawn(TipsPath, GetTransform(), gold ? GoldTips : PlusTips) : nullptr;
    if (AttakTips* label = made ? made->GetComponent<AttakTips>() : nullptr) {
        // Newest is read before Add, so the label is given its predecessor on the board and not
        // itself.
        label->SetBoard(board, tips.Newest());
        tips.Add(*label);
    }
}
