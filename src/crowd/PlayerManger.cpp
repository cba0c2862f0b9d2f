#include "crowd/PlayerManger.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "core/PoolControl.h"
#include "crowd/AttackPower.h"
#include "crowd/BulletController.h"
#include "crowd/GeneratePos.h"
#include "platform/anim/CharacterRig.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(PlayerManger);

namespace {

constexpr const char* BulletPaths[] = {"Velkarn/BulletS/0", "Velkarn/BulletS/1", "Velkarn/BulletS/2",
                                       "Velkarn/BulletS/3", "Velkarn/BulletS/4", "Velkarn/BulletS/5",
                                       "Velkarn/BulletS/6", "Velkarn/BulletS/7"};
constexpr const char* ShotSoundPath = "Velkarn/Audio/BulletAudio";
constexpr const char* DeathEffectPath = "Velkarn/Effect/DleEffect";
constexpr int ShotSoundType = 41;
constexpr int MaxShotSoundsBeforeNew = 5;  // a new shot sound only while at most this many play
constexpr float WalkSpeed = 5;
constexpr float ArriveDistance = 0.01f;
constexpr float SwitchSeconds = 0.5f;
constexpr float DestroyDelay = 0.2f;

// Weapons 0-6 have their own bullet; every other type fires the last one.
const char* BulletPath(int weapon) {
    return weapon >= 0 && weapon <= 6 ? BulletPaths[weapon] : BulletPaths[7];
}

struct Posture {
    int idle;
    int moving;  // running and shooting
};

// Rifles and the like stand at 0 and run at 3, the Gatling at 2 and 4, the shotgun (and
// any weapon not listed) at 1 and 5.
Posture PostureOf(int bulletType) {
    switch (bulletType) {
        case 0:
        case 1:
        case 4:
        case 5:
        case 6:
        case 7: return {0, 3};
        case 3: return {2, 4};
        default: return {1, 5};
    }
}

}  // namespace

int PlayerManger::IdleState(int bulletType) {
    return PostureOf(bulletType).idle;
}

int PlayerManger::MoveState(int bulletType) {
    return PostureOf(bulletType).moving;
}

void PlayerManger::Describe(FieldVisitor& v) {
    v("Team", Team);
    v("Follow", Follow);
    v("animator", animator);
    v("Elitelevel", Elitelevel);
    v("Dor", Dor);
    v("Ams", Ams);
    v("EliteEquipment_two", EliteEquipment_two);
    v("EliteEquipment_three", EliteEquipment_three);
}

void PlayerManger::Awake() {
    GetTransform().SetLocalPosition({0, 0, 0});
}

// A saved role of 0 to 8 is written as the weapon choice before that choice is read, so it
// replaces the earlier one. A prop weapon wins for BulletType, while the model in hand is still
// the chosen one. ComputeInterval must come before DrawLaunchTime, which draws from its range.
void PlayerManger::Start() {
    int role = PlayeData::GetChoiceRoleLock();
    if (role >= 0 && role <= 8) PlayeData::SetChoicePullLabelLock(role);
    AddListeners();
    box = GetComponent<BoxCollider>();
    int chosen = PlayeData::GetChoicePullLabelLock();
    CurrentUseAms = WeaponModel(chosen);
    GameManger* game = GameManger::Instance();
    if (game) game->BulletType = game->IsPropAms ? game->PropAms : chosen;
    if (game && game->IsGamePlay) UpdateMoveState();
    ComputeInterval();
    DrawLaunchTime();
}

// Listeners go with deactivation; a stickman shown again takes them back, or it would
// never stop firing at the next StopAttack.
void PlayerManger::OnEnable() {
    // On the first enable Start is still to come and adds the listeners itself; without the check
    // they would be added twice.
    if (HasStarted()) AddListeners();
}

void PlayerManger::OnDisable() {
    EventUtil::RemoveListener(EventEnum::StopAttack, *this, &PlayerManger::UpStopAttack);
    EventUtil::RemoveListener(EventEnum::StopShooting, *this, &PlayerManger::UpAttackinterval);
}

void PlayerManger::AddListeners() {
    EventUtil::AddListener(EventEnum::StopAttack, *this, &PlayerManger::UpStopAttack);
    EventUtil::AddListener(EventEnum::StopShooting, *this, &PlayerManger::UpAttackinterval);
}

void PlayerManger::ComputeInterval() {
    float upgrades = 0.01f * float(PlayeData::GetAttackSpeedNum());
    speedEnd = std::max(IntervalAttack - upgrades, 0.4f);
    speedStart = std::max(IntervalAttack_1 - upgrades, 0.2f);
    _power = AttackPower::Stored();
}

void PlayerManger::DrawLaunchTime() {
    launchAttackTime = Engine::Current().GetRandom().Range(speedStart, speedEnd);
}

// An argument of 1 means the moving pose, 0 or none the standing one, and any other number goes to
// the animator as the State itself. Shooting stops in each case.
void PlayerManger::UpStopAttack(EventArg arg) {
    int state = arg.value_or(0);
    if (state == 1)
        UpdateMoveState();
    else if (state == 0)
        UpIdleAni();
    else
        SetState(state);
    if (LevelManger* level = LevelManger::Instance()) level->IsUpAttack = false;
}

// Switches shooting on, although its event is called StopShooting. The fresh random wait keeps the
// stickmen from all firing at the same moment.
void PlayerManger::UpAttackinterval(EventArg) {
    if (LevelManger* level = LevelManger::Instance()) level->IsUpAttack = true;
    DrawLaunchTime();
}

void PlayerManger::SetState(int value) {
    if (Animator* anim = animator.Get()) anim->SetInteger("State", value);
}

void PlayerManger::UpdateMoveState() {
    GameManger* game = GameManger::Instance();
    SetState(MoveState(game ? game->BulletType : 0));
}

void PlayerManger::UpIdleAni() {
    GameManger* game = GameManger::Instance();
    int type = game ? game->BulletType : 0;
    Log::Debug(std::to_string(type));
    SetState(IdleState(type));
}

void PlayerManger::FixedUpdate() {
    float step = Time::DeltaTime();
    if (BirthTime > 0) BirthTime -= step;
    WalkToTeam();
    // A grow just begun has not moved yet (tweens move in a later phase): it is no new
    // request, or it would be restarted at every step and never show the model.
    if (GameObject* model = CurrentUseAms.Get();
        model && model->GetTransform().LocalScale().x == 0 && !_scaleTween.IsActive())
        IsSwitchWeapons = true;
    // The flag is cleared at the end of the body, so this runs at most once a step. The pose is
    // picked after SwitchWeapons because it depends on the BulletType written there.
    while (IsSwitchWeapons) {
        if (GameObject* model = CurrentUseAms.Get()) model->SetActive(true);
        SwitchWeapons();
        GameManger* game = GameManger::Instance();
        if (game && game->IsGamePlay)
            UpdateMoveState();
        else
            UpIdleAni();
        IsSwitchWeapons = false;
    }
    GameManger* game = GameManger::Instance();
    LevelManger* level = LevelManger::Instance();
    if (game && game->IsGamePlay && level && level->IsUpAttack) Attacklaunch();
}

// Only a stickman that has been given its end place walks or arrives.
void PlayerManger::WalkToTeam() {
    Transform* target = Team.Get();
    if (!target) return;
    Transform& self = GetTransform();
    Vector3 to = target->Position();
    if (Vec3::Distance(self.Position(), to) > ArriveDistance) {
        self.SetPosition(Vec3::MoveTowards(self.Position(), to, WalkSpeed * Time::DeltaTime()));
        return;
    }
    // Arrival counts once. Without this check a stickman standing at its place would set
    // IsUpAttack again at every step and undo any later stop.
    if (IsArrive) return;
    if (LevelManger* level = LevelManger::Instance()) {
        level->IsArriveEnd = true;
        level->IsEndMoney = true;
        level->IsUpAttack = true;
    }
    UpdateMoveState();
    IsArrive = true;
}

void PlayerManger::Attacklaunch() {
    launchAttackTime -= Time::DeltaTime();
    if (launchAttackTime > 0) return;
    Attack();
    DrawLaunchTime();
}

void PlayerManger::Attack() {
    PoolControl* pool = PoolControl::Instance();
    GameManger* game = GameManger::Instance();
    if (!pool || !game) return;
    int weapon = game->IsPropAms ? game->PropAms : game->BulletType;
    Transform* muzzle = Dor ? Dor.Get() : &GetTransform();
    if (GameObject* bullet = pool->Spawn(BulletPath(weapon), *muzzle, weapon)) {
        bullet->GetTransform().SetParent(game->BulletPar.Get(), true);
        if (auto* shot = bullet->GetComponent<BulletController>()) shot->Power = _power;
    }
    LevelManger* level = LevelManger::Instance();
    if (!level || level->BulletNumberAudio > MaxShotSoundsBeforeNew || Muted()) return;
    ++level->BulletNumberAudio;
    pool->Spawn(ShotSoundPath, GetTransform(), ShotSoundType);
}

bool PlayerManger::Muted() {
    AudioManager* audio = AudioManager::Instance();
    return audio && audio->IsCloseAudio;
}

void PlayerManger::SwitchWeaponsAni(int type) {
    if (GameManger* game = GameManger::Instance()) game->AmsType = type;
    GameObject* model = CurrentUseAms.Get();
    if (!model) return;
    // A grow still under way would fight the shrink and keep the change from ever coming.
    _scaleTween.Kill();
    // The steps switch the weapon once the shrink is over: they see it on 60 Hz frames.
    _scaleTween = Tween::Scale(model->GetTransform(), Vector3{0, 0, 0}, SwitchSeconds).SetOnReferenceFrames();
}

void PlayerManger::SwitchWeapons() {
    GameManger* game = GameManger::Instance();
    if (!game) return;
    int index = game->AmsType != 0 ? game->PropAms : PlayeData::GetChoicePullLabelLock();
    GameObject* model = WeaponModel(index);
    if (!model) {
        // No model for that weapon: keep the one in hand rather than leave it shrunk.
        model = CurrentUseAms.Get();
        index = game->BulletType;
        if (!model) return;
    }
    CurrentUseAms = model;
    game->BulletType = index;
    model->SetActive(true);
    _scaleTween.Kill();
    _scaleTween = Tween::Scale(model->GetTransform(), Vector3{1, 1, 1}, SwitchSeconds).SetOnReferenceFrames();
    LevelManger* level = LevelManger::Instance();
    if (level && index < int(game->AttackNum.size())) level->AttackNum = game->AttackNum[size_t(index)];
}

GameObject* PlayerManger::WeaponModel(int index) {
    if (index >= 0 && index < int(Ams.size()))
        if (GameObject* model = Ams[size_t(index)].Get()) return model;
    Log::Error(Log::Str("PlayerManger on ", Name(), ": weapon ", index, " has no model in Ams (", Ams.size(),
                        " given); give the stickman template one for every weapon the game can choose"));
    return nullptr;
}

// With IsAdd the level argument is ignored and the stickman rises by one. Level 1 shows the first
// set and level 2 the second; other levels show nothing new. No set is hidden here, so rising from
// 1 to 2 leaves both on.
void PlayerManger::Eliteswitch(int level, bool IsAdd) {
    Elitelevel = IsAdd ? Elitelevel + 1 : level;
    const std::vector<Ref<GameObject>>* shown = Elitelevel == 1   ? &EliteEquipment_two
                                                : Elitelevel == 2 ? &EliteEquipment_three
                                                                  : nullptr;
    if (!shown) return;
    for (const Ref<GameObject>& equipment : *shown)
        if (GameObject* object = equipment.Get()) object->SetActive(true);
}

void PlayerManger::UpdateDeadState() {
    // A second blow (an enemy and an obstacle in one step) must not free a second slot
    // or puff twice.
    if (IsDeath) return;
    IsDeath = true;
    if (BoxCollider* collider = box.Get()) collider->isTrigger = true;
    // The controller has no death pose: the rig falls over for the moments it has left.
    if (CharacterRig* rig = GetComponent<CharacterRig>()) rig->Die();
    GameObject& self = GetGameObject();
    // The stickman has to leave the list before OnDyesty, which takes the new crowd size from it:
    // of 10 stickmen, 9 places are then laid out. In the other order one place too many would be
    // asked for.
    if (GameManger* game = GameManger::Instance())
        std::erase_if(game->TeammateList, [&](const Ref<GameObject>& mate) { return mate.Get() == &self; });
    if (Transform* slot = GetTransform().Parent())
        if (GeneratePos* formation = GeneratePos::Instance()) formation->OnDyesty(slot->GetGameObject());
    if (PoolControl* pool = PoolControl::Instance()) pool->Spawn(DeathEffectPath, GetTransform(), 0);
    Destroy(self, DestroyDelay);
}

// An obstacle kills at any age, but a blast spares a stickman until its BirthTime of 1 s has run
// out in FixedUpdate.
void PlayerManger::OnTriggerEnter(Collider& other) {
    const GameObject& hit = other.GetGameObject();
    if (hit.CompareTag("obstacle")) {
        UpdateDeadState();
    } else if (hit.CompareTag("Blast") && !IsBlast && BirthTime <= 0) {
        IsBlast = true;
        UpdateDeadState();
    }
}
