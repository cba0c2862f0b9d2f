/*
 * Runs one enemy from its start to its removal. Bullets come in through OnTriggerEnter and wear
 * down Hp, while a stickman's touch comes in through OnCollisionEnter and kills at once. Both set
 * IsDeath and end in Die, which pays gold, switches the body off and schedules the removal.
 * IsDeath closes both ways in, so Die runs once per enemy. GameManger's EnemyList and the level's
 * death count are shared with other enemies.
 */
#include "enemies/Enemy.h"

#include <algorithm>

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "crowd/BulletController.h"
#include "crowd/PlayerManger.h"
#include "enemies/detail/DeathSound.h"
#include "enemies/detail/EndGold.h"
#include "enemies/detail/EnemyDeath.h"
#include "enemies/detail/EnemyDump.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Collision.h"

REGISTER_COMPONENT(Enemy);

namespace {

constexpr const char* HitMaterial = "Velkarn/Material/Hit";
constexpr const char* DeadMaterial = "Velkarn/Material/hui";
constexpr const char* RedMaterial = "Velkarn/Material/大红人";
constexpr int GoldEnemy = 4;
constexpr int Bomber = 2;
constexpr int RedEnemy = 5;
constexpr int StandingEnemy = 3;
constexpr int DeathState = 1;
constexpr int StandingState = 2;
constexpr float GoldEnemyHp[] = {40, 80, 100};

// The look at `path`, loaded into `slot` the first time it is needed.
const MaterialRef& Look(MaterialRef& slot, const char* path) {
    if (!slot) slot = MaterialRef::Load(path);
    return slot;
}

}  // namespace

void Enemy::Describe(FieldVisitor& v) {
    v("Type", Type);
    v("Hp", Hp);
    v("Blast", Blast);
    v("BlastEffect", BlastEffect);
    v("animator", animator);
    v("skin", skin);
    v("Audiodeath", Audiodeath);
    v("rig", rig);
    v("box", box);
    v("IsGroup", IsGroup);
    v("Wavenumber", Wavenumber);
}

void Enemy::DescribeMethods(MethodTable& table) {
    // Invoke and CancelInvoke refer to these methods by string, so the names here must match
    // theirs.
    table.Add("Setmaterials", &Enemy::Setmaterials);
    table.Add("InvAudio", &Enemy::InvAudio);
}

void Enemy::Start() {
    EnemyDump::Register();
    // These three are taken from the enemy's own object and replace whatever the template set;
    // skin stays as configured. SetState works through animator, so the lookup comes first.
    animator = GetComponent<Animator>();
    rig = GetComponent<Rigidbody>();
    box = GetComponent<BoxCollider>();
    if (Type == StandingEnemy) SetState(StandingState);
    // The bounds must stay in step with the three entries of GoldEnemyHp.
    if (Type == GoldEnemy) Hp = GoldEnemyHp[Engine::Current().GetRandom().Range(0, 3)];
    // Any enemy can die, so each loads the dead look up front; only red ones flash on a bullet and
    // need the other two.
    Look(_deadLook, DeadMaterial);
    if (Type == RedEnemy) {
        Look(_hitLook, HitMaterial);
        Look(_redLook, RedMaterial);
    }
}

// The flash guard is let go at the next step: hits within one step's contacts flash once.
void Enemy::FixedUpdate() {
    if (Type == RedEnemy && hit && hitTime > 0) {
        hit = false;
        hitTime = FlashSeconds;
    }
}

void Enemy::OnTriggerEnter(Collider& other) {
    if (detail::BulletHits(other, IsDeath)) OnBulletHit(other);
}

void Enemy::OnBulletHit(Collider& bullet) {
    // TakeBullet lowers Hp in place and returns true once it is zero or less. A killing shot may
    // still flash a red enemy; Die then cancels the pending change back and puts on the dead look.
    if (!detail::TakeBullet(bullet, Hp, hit, Type == RedEnemy, [this] { SetmaterialsColor(); })) return;
    IsDeath = true;
    if (Type == Bomber) Explode();
    Die();
}

// Neither Hp nor the invincible phase counts here: one touch kills even an enemy with 100 hit
// points.
void Enemy::OnCollisionEnter(Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player") || IsDeath) return;
    IsDeath = true;
    if (Type == Bomber) {
        Explode();
    } else {
        if (Rigidbody* body = rig.Get()) body->isKinematic = true;
        if (BoxCollider* collider = box.Get()) collider->isTrigger = true;
        if (auto* stickman = collision.gameObject->GetComponentInParent<PlayerManger>())
            stickman->UpdateDeadState();
    }
    Die();
}

void Enemy::Explode() {
    detail::ExplodeBomber(Blast, BlastEffect, BlastSeconds);
}

void Enemy::Die() {
    if (Type == GoldEnemy) PayGold();
    if (BoxCollider* collider = box.Get()) {
        collider->enabled = false;
        collider->isTrigger = true;
    }
    if (Rigidbody* body = rig.Get()) body->isKinematic = true;
    SetState(DeathState);
    // A flash still pending would turn the dead enemy red again.
    CancelInvoke("Setmaterials");
    LoadMat();
    GameObject& self = GetGameObject();
    // Compared by address, so only this enemy's entry goes, at once rather than when the body is
    // removed.
    if (GameManger* game = GameManger::Instance())
        std::erase_if(game->EnemyList, [&](const Ref<GameObject>& enemy) { return enemy.Get() == &self; });
    Destroy(self, DestroyDelay);
    // Keeps the world position, and lets the body live out its delay even if EnemyMove destroys
    // the group meanwhile.
    GetTransform().SetParent(nullptr, true);
    PlayDeathSound();
}

void Enemy::PayGold() {
    LevelManger* level = LevelManger::Instance();
    if (!level) return;
    level->EndEnemyDeath += 1;
    // With a stored value of 20, three gold enemies dying in turn bring EndGold to 20, 21 and 22.
    if (level->EndEnemyDeath == 1) {
        Log::Debug("第一次死亡");
        FirstGold();
    } else {
        DropCoin();
    }
}

// The first gold enemy: the end gold, the picture of the moment and the coin burst, all
// in FirstEndGold, which the final battle's groups share.
void Enemy::FirstGold() {
    Vector3 at = GetTransform().Position();
    detail::FirstEndGold({at.x, CoinHeight, at.z});
}

void Enemy::DropCoin() {
    Vector3 at = GetTransform().Position();
    detail::DropEndCoin({at.x, CoinHeight, at.z});
}

void Enemy::PlayDeathSound() {
    // A Start that returns true is paired with one later End through InvAudio; a refused one gets
    // none, which keeps the count balanced.
    if (DeathSound::Start(Audiodeath, "Enemy " + Name())) Invoke("InvAudio", DeathSound::Seconds);
}

void Enemy::InvAudio() {
    DeathSound::End();
}

void Enemy::LoadMat() {
    Wear(Look(_deadLook, DeadMaterial));
}

void Enemy::SetmaterialsColor() {
    Wear(Look(_hitLook, HitMaterial));
    Invoke("Setmaterials", FlashSeconds);
}

void Enemy::Setmaterials() {
    Wear(Look(_redLook, RedMaterial));
}

void Enemy::Wear(const MaterialRef& look) {
    if (SkinnedMeshRenderer* body = skin.Get()) body->SetSharedMaterial(look);
}

void Enemy::SetState(int value) {
    if (Animator* anim = animator.Get()) anim->SetInteger("State", value);
}
