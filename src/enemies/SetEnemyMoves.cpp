/*
 * Physics callbacks and FixedUpdate carry one enemy of the last battle from its chase to its
 * death. Bullet triggers and stickman collisions come in by separate paths that both set IsDeath
 * and then meet in OnDeath, where _deathDone lets the pay, the list removal and the destruction
 * happen once. The two flags differ: IsDeath stops a pending colour change, _deathDone shuts out
 * later contacts. Component references are looked up in Start and tested at each use, so a
 * template lacking one loses just that effect.
 */
#include "enemies/SetEnemyMoves.h"

#include <algorithm>

#include "core/CameraFollow.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "crowd/BulletController.h"
#include "crowd/PlayerManger.h"
#include "enemies/detail/DeathSound.h"
#include "enemies/detail/EndGold.h"
#include "enemies/detail/EnemyDeath.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Collision.h"
#include "platform/time/Time.h"

namespace Quillon {

namespace {

constexpr const char* HitMaterial = "Velkarn/Material/Hit";
constexpr const char* DeadMaterial = "Velkarn/Material/hui";
constexpr const char* RedMaterial = "Velkarn/Material/大红人";
constexpr int Bomber = 2;
constexpr int GoldEnemy = 4;
constexpr int RedEnemy = 5;
constexpr int RunState = 0;
constexpr int ArrivedState = 1;
constexpr int DeathState = 1;

// Templates name it without the namespace.
[[maybe_unused]] const bool registered =
    ComponentRegistry::Register("SetEnemyMoves", std::type_index(typeid(SetEnemyMoves)),
                                [] { return std::make_unique<SetEnemyMoves>(); });

}  // namespace

void SetEnemyMoves::Describe(FieldVisitor& v) {
    v("Hp", Hp);
    v("speed", speed);
    v("Type", Type);
    v("start", start);
    v("setloolak", setloolak);
    v("IsDeath", IsDeath);
    v("hit", hit);
    v("enemyboss", enemyboss);
    v("AttackHp", AttackHp);
    v("Blast", Blast);
    v("BlastEffect", BlastEffect);
    v("Audiodeath", Audiodeath);
    v("skin", skin);
    v("animator", animator);
    v("rig", rig);
    v("box", box);
    v("Path", Path);
}

void SetEnemyMoves::DescribeMethods(MethodTable& table) {
    // Invoke asks for these two by name, so the strings must match those passed in PlayDeathSound
    // and SetmaterialsColor.
    table.Add("Setmaterials", &SetEnemyMoves::Setmaterials);
    table.Add("InvAudio", &SetEnemyMoves::InvAudio);
}

void SetEnemyMoves::Awake() {
    ins = this;
}

void SetEnemyMoves::Start() {
    animator = GetComponent<Animator>();
    rig = GetComponent<Rigidbody>();
    box = GetComponent<CapsuleCollider>();
    SetState(RunState);
}

GameObject* SetEnemyMoves::GetTarget(const std::vector<Ref<GameObject>>& list, Vector3 from) {
    if (list.empty() || !list.front()) return nullptr;
    GameObject* nearest = list.front().Get();
    float best = Vec3::Distance(from, nearest->GetTransform().Position());
    for (size_t i = 1; i < list.size(); ++i) {
        GameObject* candidate = list[i].Get();
        if (!candidate) return nullptr;
        float distance = Vec3::Distance(from, candidate->GetTransform().Position());
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

void SetEnemyMoves::FixedUpdate() {
    // Facing the leader comes first, so that Chase, once released, overrides it with the direction
    // of its target.
    if (!setloolak)
        if (CameraFollow* camera = CameraFollow::Instance())
            if (Transform* leader = camera->follow.Get()) GetTransform().LookAt(*leader);
    if (start) Chase();
}

void SetEnemyMoves::Chase() {
    GameManger* game = GameManger::Instance();
    if (!game) return;
    Transform& self = GetTransform();
    GameObject* target = GetTarget(game->list, self.Position());
    if (!target) {
        // The list is shared: once emptied here, GetTarget fails its first test for the other
        // enemies too, and they stand still until it is filled again.
        game->list.clear();
        return;
    }
    Vector3 goal = target->GetTransform().Position();
    self.LookAt(goal);
    if (Hp <= 0) return;
    // MoveTowards stops at the goal instead of passing it: at speed 5 a step of 0.02 s covers 0.1,
    // or what is left if that is less.
    self.SetPosition(Vec3::MoveTowards(self.Position(), goal, speed * Time::DeltaTime()));
    SetState(RunState);
    if (Vec3::Distance(self.Position(), goal) < ArriveDistance) SetState(ArrivedState);
}

void SetEnemyMoves::OnTriggerEnter(Collider& other) {
    if (detail::BulletHits(other, _deathDone)) OnBulletHit(other);
}

void SetEnemyMoves::OnBulletHit(Collider& bullet) {
    // TakeBullet may start the hit look on the killing shot too, so IsDeath is set right after it,
    // before the delayed Setmaterials can run.
    if (!detail::TakeBullet(bullet, Hp, hit, Type == RedEnemy, [this] { SetmaterialsColor(); })) return;
    IsDeath = true;
    if (Type == Bomber) Explode();
    OnDeath();
}

void SetEnemyMoves::OnCollisionEnter(Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other || _deathDone) return;
    if (other->CompareTag("qiang")) {
        Destroy(GetGameObject());
    } else if (other->CompareTag("Player")) {
        OnStickmanTouch(*other);
    }
}

void SetEnemyMoves::OnStickmanTouch(GameObject& stickman) {
    enemyboss += 1;
    auto* unit = stickman.GetComponentInParent<PlayerManger>();
    // The touch is counted before the test: with AttackHp 1, or the default 0, the first touch
    // already kills the enemy; with 2 it costs only the stickman.
    if (enemyboss < AttackHp) {
        Disarm();
        if (unit) unit->UpdateDeadState();
        return;
    }
    LoadMat();
    IsDeath = true;
    if (Type == Bomber) {
        Explode();
    } else {
        Disarm();
        if (unit) unit->UpdateDeadState();
    }
    OnDeath();
    setloolak = true;
}

// No longer pushed about, and no longer solid to the crowd (bullets still reach it).
void SetEnemyMoves::Disarm() {
    if (Rigidbody* body = rig.Get()) body->isKinematic = true;
    if (CapsuleCollider* collider = box.Get()) collider->isTrigger = true;
}

void SetEnemyMoves::Explode() {
    detail::ExplodeBomber(Blast, BlastEffect, BlastSeconds);
}

void SetEnemyMoves::OnDeath() {
    // A bullet and a stickman in the same step would otherwise pay its gold twice.
    if (_deathDone) return;
    _deathDone = true;
    LoadMat();
    if (Type == GoldEnemy)
        if (LevelManger* level = LevelManger::Instance()) {
            // Raised before it is read: the first gold enemy makes it 1 and passes 0 on, the
            // second makes it 2 and passes 1.
            level->EndEnemyDeath += 1;
            if (level->EndEnemyDeath == 1) Log::Debug("第一次死亡");
            invokeEmdGold(level->EndEnemyDeath == 1 ? 0 : 1);
        }
    if (CapsuleCollider* collider = box.Get()) {
        collider->enabled = false;
        collider->isTrigger = true;
    }
    if (Rigidbody* body = rig.Get()) body->isKinematic = true;
    SetState(DeathState);
    GameObject& self = GetGameObject();
    // The object lives on for DestroyDelay, so it leaves EnemyList now and not when it disappears.
    if (GameManger* game = GameManger::Instance())
        std::erase_if(game->EnemyList, [&](const Ref<GameObject>& enemy) { return enemy.Get() == &self; });
    Destroy(self, DestroyDelay);
    // Keeps the world pose but cuts the tie to the group, so moving or removing the group no
    // longer touches the falling body.
    GetTransform().SetParent(nullptr, true);
    PlayDeathSound();
}

// The parameter hides the member Type: 0 is the level's first gold enemy, any other value a later
// one.
void SetEnemyMoves::invokeEmdGold(int Type) {
    Vector3 at = GetTransform().Position();
    if (Type == 0) {
        detail::FirstEndGold({at.x, CoinHeight, at.z});
    } else {
        Path = "Gold";
        detail::DropEndCoin({at.x, CoinHeight, at.z});
    }
}

void SetEnemyMoves::PlayDeathSound() {
    // InvAudio is scheduled only for a sound that started, so the count goes down once for each
    // rise. The 0.3 s wait ends within the 1 s of DestroyDelay, while this component still exists.
    if (DeathSound::Start(Audiodeath, "SetEnemyMoves " + Name())) Invoke("InvAudio", DeathSound::Seconds);
}

void SetEnemyMoves::InvAudio() {
    DeathSound::End();
}

void SetEnemyMoves::LoadMat() {
    Wear(DeadMaterial);
}

void SetEnemyMoves::SetmaterialsColor() {
    Wear(HitMaterial);
    Invoke("Setmaterials", FlashSeconds);
}

void SetEnemyMoves::Setmaterials() {
    // The flash of a killing shot ends after death: the enemy stays grey.
    if (IsDeath) return;
    Wear(RedMaterial);
}

void SetEnemyMoves::Wear(const char* materialPath) {
    detail::WearMaterial(skin, materialPath);
}

void SetEnemyMoves::SetState(int value) {
    if (Animator* anim = animator.Get()) anim->SetInteger("State", value);
}

}  // namespace Quillon
