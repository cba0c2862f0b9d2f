#include "core/LevelManger.h"

#include <algorithm>
#include <string>

#include "core/FarScenery.h"
#include "core/GameDataManager.h"
#include "core/GameManger.h"
#include "core/PlayeData.h"
#include "core/UIManger.h"
#include "crowd/BulletController.h"
#include "crowd/GeneratePos.h"
#include "crowd/PlayerManger.h"
#include "crowd/SkinLook.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/resources/Instantiate.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(LevelManger);

namespace {

const char* const FloorTemplate = "Velkarn/大楼";
const char* const ArmsPropPrefix = "Velkarn/AmsPropS/";
const char* const EndGoldEffectTemplate = "Velkarn/Prop/GiftGoldEffect";

// The leader's character mover is wider than the stickmen it carries: stopped by an enemy
// standing in its way, it would hold a lone stickman short of it for good. Enemies meet
// the stickmen, never the leader's body.
constexpr int LeaderLayer = 8;
constexpr int EnemyLayer = 12;

// Far scenery lives on these layers and is not drawn beyond this distance.

// The stickmen that exist right now: the list may hold handles of stickmen already gone.
template <typename F>
void ForEachStickman(F&& visit) {
    GameManger* game = GameManger::Instance();
    if (!game) return;
    std::vector<Ref<GameObject>> crowd = game->TeammateList;  // a visit may change the list
    for (const Ref<GameObject>& stickman : crowd)
        if (stickman)
            if (auto* unit = stickman->GetComponent<PlayerManger>()) visit(*unit);
}

// Puts the stickman on its slot at once, where RebuildEnd lets it glide there. The parent is set
// first because the zero position and angles are meant relative to the slot.
void SeatOn(GameObject& stickman, Transform& slot) {
    if (auto* unit = stickman.GetComponent<PlayerManger>()) unit->Follow = slot;
    Transform& body = stickman.GetTransform();
    body.SetParent(&slot);
    body.SetLocalEulerAngles(Vec3::Zero());
    body.SetLocalPosition(Vec3::Zero());
}

}  // namespace

LevelManger* LevelManger::Instance() {
    // Checked by type: a handle kept from an engine that has since gone may name a slot of
    // the current one.
    return dynamic_cast<LevelManger*>(_instance.GetObject());
}

void LevelManger::Awake() {
    if (!Instance()) _instance = this;
    Physics::IgnoreLayerCollision(LeaderLayer, EnemyLayer);
}

void LevelManger::OnDestroy() {
    // Only the registered controller clears the handle, so a second one going away leaves the
    // first in place.
    if (Instance() == this) _instance = nullptr;
}

void LevelManger::Start() {
    PropAmsFromStore();
    if (CameraEndPos) CameraEndPos->SetLocalPosition({0, 16, 6.5f});
    if (Floor)
        for (Transform* child : Floor->Children()) FloorList.push_back(child);
    StartRoutine(LoadFloors());
    if (PlayerPos) chController = PlayerPos->GetComponent<CharacterController>();
    CharacterLock = PlayeData::GetRoleLock();
    CollectEndPositions();
    if (Arms) {
        std::vector<Transform*> anchors = Arms->Children();  // each prop adds a child below its anchor only
        for (Transform* anchor : anchors) LoadArm(*anchor);
    }
    SetCameraCulling();
    BulletController::PrepareTips();
    // Without its anchor the effect still belongs to the level, so it goes when the level goes.
    EndGoldEffect = Instantiate(EndGoldEffectTemplate, EndGoldPos ? EndGoldPos.Get() : &GetTransform());
}

void LevelManger::PropAmsFromStore() {
    int prop = GameDataManager::GetInt("attackButter");
    if (GameManger* game = GameManger::Instance()) game->PropAms = prop;
    Log::Info(Log::Str(prop, "攻击力"));
}

Routine LevelManger::LoadFloors() {
    // One building per frame: a whole street at once would stall the level's first frame.
    for (size_t i = 0; i < FloorList.size(); ++i) {
        // An anchor that has gone since Start is skipped, though its turn still takes a frame.
        if (Ref<Transform> anchor = FloorList[i]) {
            GameObject* floor = Instantiate(FloorTemplate, anchor.Get());
            if (!floor) co_return;  // the load error is logged; the rest would fail the same way
            floor->GetTransform().SetLocalPosition(Vec3::Zero());
        }
        co_await NextFrame();
    }
}

void LevelManger::CollectEndPositions() {
    if (!EndPosPar) return;
    // The order fixed here, group by group and then place by place, is the order in which Update
    // hands positions out: with groups of three, EndPos[3] is the first place of the second group.
    for (Transform* group : EndPosPar->Children())
        for (Transform* place : group->Children()) EndPos.push_back(place);
}

// LockArmsID holds the prop's number only while the prop is being created and placed, then returns
// to -1. With EnemeyType 2 the template is "Velkarn/AmsPropS/2" and the new object is named "2".
void LevelManger::LoadArm(Transform& Pos) {
    LockArmsID = EnemeyType;
    std::string number = std::to_string(LockArmsID);
    if (GameObject* prop = Instantiate(ArmsPropPrefix + number, &Pos)) {
        prop->SetName(number);
        prop->GetTransform().SetLocalPosition(Vec3::Zero());
    }
    LockArmsID = -1;
}

void LevelManger::SetCameraCulling() {
    Camera* camera = Camera::Main();
    if (!camera) {
        Log::Warning("LevelManger on " + Name() +
                     ": no main camera to cull far scenery on; tag the scene's camera MainCamera");
        return;
    }
    camera->layerCullDistances.assign(Camera::LayerCount, 0);
    for (int layer : FarScenery::Layers) camera->layerCullDistances[size_t(layer)] = FarScenery::CullDistance;
}

// IsEnd is a one-shot request: it is cleared at the end even when no controller or end position
// was found, so stickmen that join later get no place unless it is raised again.
void LevelManger::Update() {
    if (!IsEnd) return;
    GameManger* game = GameManger::Instance();
    if (game && EndPos.empty() && !game->TeammateList.empty() && !_reportedNoEndPos) {
        _reportedNoEndPos = true;
        Log::Error("LevelManger on " + Name() +
                   ": the crowd reached the end but the level has no end positions under EndPosPar; "
                   "every level needs at least one");
    }
    if (game && !EndPos.empty()) {
        for (size_t i = 0; i < game->TeammateList.size(); ++i) {
            GameObject* stickman = game->TeammateList[i].Get();
            PlayerManger* unit = stickman ? stickman->GetComponent<PlayerManger>() : nullptr;
            // Stickmen beyond the last position share it: with 3 positions, 5 stickmen get indexes
            // 0, 1, 2, 2, 2. A list entry whose stickman is gone still uses up its index.
            if (unit) unit->Team = EndPos[std::min(i, EndPos.size() - 1)];
        }
    }
    IsEnd = false;
}

void LevelManger::FixedUpdate() {
    UIManger* ui = UIManger::Instance();
    if (!ui) return;
    GameManger* game = GameManger::Instance();
    if (game && game->IsGamePlay) {
        if (PlayerPos) ui->WorldToUgui(PlayerPos->Position(), CircleNum);
    } else if (ui->PeopleNumber) {
        ui->PeopleNumber->GetTransform().SetLocalPosition(Vec3::Zero());
    }
}

void LevelManger::UPdateAmsSkin(int type) {
    ForEachStickman([type](PlayerManger& unit) { unit.SwitchWeaponsAni(type); });
}

void LevelManger::UpdateAniMove() {
    ForEachStickman([](PlayerManger& unit) { unit.UpdateMoveState(); });
}

void LevelManger::UpdateAniIdle() {
    ForEachStickman([](PlayerManger& unit) { unit.UpIdleAni(); });
}

void LevelManger::InvIsload() {
    IsLoad = false;
}

void LevelManger::UPdateBallSkin() {
    if (DressRunningCrowd()) return;
    std::vector<Ref<Transform>> slots;
    BeginRebuild(slots);
    _rebuild = StartRoutine(RebuildStepwise(std::move(slots), LoadNum));
    Invoke("InvIsload", 20);
}

void LevelManger::UPdateBallSkin1() {
    if (DressRunningCrowd()) return;
    std::vector<Ref<Transform>> slots;
    BeginRebuild(slots);
    RebuildStart(LoadNum);
    for (const Ref<Transform>& slot : slots) RebuildOne(slot);
    RebuildEnd();
    Invoke("InvIsload", 20);
}

bool LevelManger::DressRunningCrowd() {
    // A rebuild mid-run (a prop gate's character) made every stickman anew on the leader,
    // under whatever swung there for the half second they took to reach their slots
    // (level 30's bot lost 12 of 33), and made the elites ordinary. The running crowd
    // changes its clothes instead; at home the crowd is rebuilt as ever.
    GameManger* game = GameManger::Instance();
    if (!game || !game->IsGamePlay) return false;
    SkinLook::Look look;
    if (!SkinLook::Read(SkinLook::TemplatePath(PlayeData::GetChoiceRoleLock()), look)) return true;
    for (const Ref<GameObject>& stickman : game->TeammateList)
        if (stickman) SkinLook::Dress(look, *stickman);
    return true;
}

void LevelManger::BeginRebuild(std::vector<Ref<Transform>>& slots) {
    // A rebuild replaces the crowd; one still under way would keep adding to the new one,
    // so the new one takes over the stickmen it had still to make.
    int unfinished = _rebuildLeft;
    if (_rebuild) StopRoutine(_rebuild);
    _rebuild = {};
    _rebuildLeft = 0;
    GameManger* game = GameManger::Instance();
    GeneratePos* formation = GeneratePos::Instance();
    // The old list must be counted before it is cleared below. Without a controller the count is 0
    // and no slots are made.
    LoadNum = game ? int(game->TeammateList.size()) + unfinished : 0;
    if (formation) {
        formation->index = 0;
        for (const Ref<GameObject>& slot : formation->ObjList) Destroy(slot.Get());
        formation->ObjList.clear();
    }
    if (game) {
        for (const Ref<GameObject>& stickman : game->TeammateList) Destroy(stickman.Get());
        // Destroy takes effect at the end of the frame, so the list is emptied here to keep the
        // new stickmen from sharing it with the doomed ones.
        game->TeammateList.clear();
    }
    // Pairs from the previous rebuild are still here, because RebuildEnd leaves them for ResetPos
    // and a stopped rebuild never reaches RebuildEnd.
    AddPos.clear();
    AddObj.clear();
    for (int i = 0; i < LoadNum; ++i) {
        // cubeindex runs on across rebuilds, so slot names do not repeat within a level while old
        // slots await destruction.
        GameObject* slot = formation ? formation->AddSlot(std::to_string(cubeindex)) : nullptr;
        ++cubeindex;
        // A missing slot is kept as a null entry, so the crowd still gets its full number of
        // stickmen.
        slots.push_back(slot ? &slot->GetTransform() : nullptr);
    }
}

void LevelManger::RebuildStart(int count) {
    if (GeneratePos* formation = GeneratePos::Instance()) {
        formation->ResetAngles();
        // The count is added, not assigned, which keeps whatever index has gained since
        // BeginRebuild zeroed it. LoadPosL comes last, after both the angles and the index are
        // set.
        formation->index += count;
        formation->LoadPosL();
    }
    if (GameManger* game = GameManger::Instance()) game->IsAddEnd = true;
}

void LevelManger::RebuildOne(const Ref<Transform>& slot) {
    GameManger* game = GameManger::Instance();
    if (!game) return;
    GameObject* stickman = Instantiate(SkinLook::TemplatePath(PlayeData::GetChoiceRoleLock()));
    if (!stickman) return;  // the load error is logged
    game->TeammateList.push_back(stickman);
    stickman->SetName(std::to_string(index));
    ++index;
    distance = std::numeric_limits<float>::infinity();
    nearbyEnemy = nullptr;  // a slot gone since the rebuild began pairs the stickman with none
    UpdatePos_2(slot.Get(), stickman->GetTransform());
}

// Pairs the stickman with obj when that is nearer than the distance so far. Both lists get an
// entry even when obj is null, which keeps their indexes aligned. The stickman then waits at the
// formation's parent until RebuildEnd sends it to its slot.
void LevelManger::UpdatePos_2(Transform* obj, Transform& go) {
    if (obj) {
        float d = Vec3::SqrMagnitude(go.Position() - obj->Position());
        if (d < distance) {
            nearbyEnemy = obj;
            distance = d;
        }
    }
    AddPos.push_back(nearbyEnemy);
    AddObj.push_back(go);
    GeneratePos* formation = GeneratePos::Instance();
    if (formation && formation->ParentObj) {
        go.SetParent(formation->ParentObj.Get());
        go.SetPosition(formation->ParentObj->Position());
    }
}

Routine LevelManger::RebuildStepwise(std::vector<Ref<Transform>> slots, int count) {
    // `count` is kept here: the adding gates also write LoadNum while the rebuild runs.
    RebuildStart(count);
    _rebuildLeft = int(slots.size());
    for (const Ref<Transform>& slot : slots) {
        RebuildOne(slot);
        --_rebuildLeft;
        // One a 60 Hz frame, as the game was balanced, at any frame rate.
        co_await WaitForSeconds(FrameRate::ReferenceFrame);
    }
    RebuildEnd();
    _rebuild = {};
}

void LevelManger::RebuildEnd() {
    if (GameManger* game = GameManger::Instance()) game->IsAddEnd = false;
    for (size_t j = 0; j < AddObj.size(); ++j) {
        Transform* slot = AddPos[j].Get();
        Transform* body = AddObj[j].Get();
        if (!slot || !body) continue;  // died or was cleared away between the steps
        if (auto* unit = body->GetComponent<PlayerManger>()) unit->Follow = slot;
        body->SetParent(slot);
        Tween::LocalMove(*body, Vec3::Zero(), 0.5f).SetOnReferenceFrames();
        body->SetLocalEulerAngles(Vec3::Zero());
    }
    if (!AddObj.empty()) ResetPos();
}

// With slots 0 to 4 and 0 to 2 paired by the rebuild, the first joined stickman gets slot 4 and
// the second slot 3.
void LevelManger::ResetPos() {
    GameManger* game = GameManger::Instance();
    GeneratePos* formation = GeneratePos::Instance();
    if (!game || !formation) return;
    // Stickmen that joined while the rebuild ran (the gates') go to the slots the rebuild did
    // not pair, from the last one backward; each keeps a slot of its own.
    auto rebuilt = [this](const Transform* body) {
        return std::any_of(AddObj.begin(), AddObj.end(),
                           [body](const Ref<Transform>& r) { return r == body; });
    };
    auto paired = [this](const Transform* slot) {
        return std::any_of(AddPos.begin(), AddPos.end(),
                           [slot](const Ref<Transform>& r) { return r == slot; });
    };
    auto slot = formation->ObjList.rbegin();
    std::vector<Ref<GameObject>> crowd = game->TeammateList;
    for (const Ref<GameObject>& stickman : crowd) {
        if (!stickman || rebuilt(&stickman->GetTransform())) continue;
        while (slot != formation->ObjList.rend() && (!*slot || paired(&(*slot)->GetTransform()))) ++slot;
        // Once the free slots run out, the remaining joined stickmen stay where they are.
        if (slot == formation->ObjList.rend()) return;
        SeatOn(*stickman, (*slot)->GetTransform());
        ++slot;
    }
}

void LevelManger::DescribeMethods(MethodTable& table) {
    // The text must match the one both rebuild entry points pass to Invoke.
    table.Add("InvIsload", &LevelManger::InvIsload);
}

// The private rebuild state and the statics IsLoad and LockArmsID are not listed, so visitors do
// not see them; a new field has to be added here to be visited.
void LevelManger::Describe(FieldVisitor& v) {
    v("EndPosPar", EndPosPar);
    v("EndPos", EndPos);
    v("IsEnd", IsEnd);
    v("CameraIsEnd", CameraIsEnd);
    v("CameraEndPos", CameraEndPos);
    v("PlayerIsEnd", PlayerIsEnd);
    v("PlayerPos", PlayerPos);
    v("ParentObj", ParentObj);
    v("CircleNum", CircleNum);
    v("Wavenumber", Wavenumber);
    v("CharacterLock", CharacterLock);
    v("AttackNum", AttackNum);
    v("EndGold", EndGold);
    v("LoadNum", LoadNum);
    v("IsEndMoney", IsEndMoney);
    v("Floor", Floor);
    v("FloorList", FloorList);
    v("IsUpAttack", IsUpAttack);
    v("TipsNumber", TipsNumber);
    v("BulletNumberAudio", BulletNumberAudio);
    v("EnemyDeathAudio", EnemyDeathAudio);
    v("BulletNumber", BulletNumber);
    v("Arms", Arms);
    v("IsArriveEnd", IsArriveEnd);
    v("EndEnemyDeath", EndEnemyDeath);
    v("EndGoldPos", EndGoldPos);
    v("EndEnemy", EndEnemy);
    v("IsEnemyInvincible", IsEnemyInvincible);
    v("EndGoldEffect", EndGoldEffect);
    v("IsIronBall", IsIronBall);
    v("IronBallPosDir", IronBallPosDir);
    v("IsEndEnemyMove", IsEndEnemyMove);
    v("EnemeyType", EnemeyType);
}
