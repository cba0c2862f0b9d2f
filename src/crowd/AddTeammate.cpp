/*
 * Turns contact with bullets and stickmen into a change of crowd size. A number gate (Type 0)
 * takes sign and amount from its label in Start, lets bullets shift the amount and shows it in
 * Update. The first stickman to enter spends it: a plus gate makes formation slots and then
 * stickmen to fill them, a minus gate starts a routine that kills members one by one. A recruit
 * (Type 1) adds one stickman by the same path and is destroyed. The static LevelManger::IsLoad,
 * set by a plus gate and cleared by a delayed call, keeps number gates from acting meanwhile.
 */
#include "crowd/AddTeammate.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "crowd/GeneratePos.h"
#include "crowd/PlayerManger.h"
#include "crowd/SkinLook.h"
#include "crowd/detail/GateNumbers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/MaterialRef.h"
#include "platform/resources/Instantiate.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(AddTeammate);

namespace {

constexpr int CrowdLayer = 19;
constexpr int HelperLayer = 8;  // also sets off recruits
constexpr float SunkHeight = -3;
constexpr float FoldStep = 0.1f;  // what a full set of gathered hits is worth
constexpr const char* AddingLook = "Velkarn/Material/数字版";

float HitIncrement() {
    LevelManger* level = LevelManger::Instance();
    return level ? level->AttackNum : 0.04f;
}

void PlayIncrease() {
    if (AudioManager* audio = AudioManager::Instance()) audio->increaseAudioClick();
}

}  // namespace

// Gives one digit of the number written with three decimals, counted from the right: for 0.08,
// written "0.080", a `num` of 2 gives 8. The decimal point, a minus sign or a place outside the
// text gives 0.
int AddTeammate::GetNumber(float number, int num) {
    std::string text = detail::FormatFixed(number, 3);
    if (num < 1 || num > int(text.size())) return 0;
    char digit = text[text.size() - size_t(num)];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

void AddTeammate::Start() {
    if (Type != 0 && Type != 1)
        Log::Error(Log::Str("AddTeammate on ", Name(), ": Type ", Type,
                            " is no gate kind (0 number gate, 1 recruit); the crowd passes it uncounted"));
    if (Type != 0) return;
    box = GetComponent<BoxCollider>();
    if (!box)
        Log::Error(
            Log::Str("AddTeammate on ", Name(),
                     ": a number gate has no BoxCollider of its own, so the crowd passes it uncounted"));
    // The board is the child named "Board" when there is one, else the first renderer.
    Transform* board = GetTransform().Find("Board");
    mesh = board ? board->GetGameObject().GetComponent<MeshRenderer>() : nullptr;
    if (!mesh) mesh = GetGameObject().GetComponentInChildren<MeshRenderer>(true);
    std::string text = textnum ? textnum->GetText() : std::string();
    // The empty check must come first, since substr(1) throws on an empty text. Skipping the sign
    // leaves StartLoadNum as the bare amount: "-5" gives 5, with the minus held in NumType.
    std::optional<float> number =
        text.empty() ? std::nullopt : detail::ParseNumber(std::string_view(text).substr(1));
    if (!number)
        Log::Warning(Log::Str("AddTeammate on ", Name(),
                              ": the label should read a sign and a number (\"+5\"), not \"", text,
                              "\"; the gate counts as +0"));
    StartLoadNum = number.value_or(0);
    // 0 is a plus gate and 1 a minus gate. Any first character other than '+' counts as minus, as
    // long as a number follows it.
    NumType = !text.empty() && text[0] == '+' ? 0 : 1;
    if (!number) NumType = 0;
    if (textnum) _labelFit.Take(*textnum, mesh ? &mesh->GetTransform() : nullptr);
}

void AddTeammate::Update() {
    if (Type != 0 || !textnum) return;
    std::string shown = detail::ShortestText(StartLoadNum);
    // A whole amount is shown without decimals, as "+5"; one changed by bullets, such as 5.24,
    // gets a single decimal.
    bool whole = shown.find_first_not_of("-0123456789") == std::string::npos;
    textnum->SetText((NumType == 1 ? "-" : "+") + (whole ? shown : detail::FormatFixed(StartLoadNum, 1)));
    _labelFit.Apply(*textnum);
}

void AddTeammate::FixedUpdate() {
    if (IsMove) OnMove();
}

void AddTeammate::OnMove() {
    detail::PatrolStep(GetTransform(), MovePos, MoveIndex, MoveSpeed * Time::DeltaTime());
}

void AddTeammate::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.GetGameObject();
    if (entering.CompareTag("Bullet")) OnBulletHit();
    // A Type that is neither 0 nor 1 comes this way too, but Start has set no box for it, so
    // OnCrowdEnter returns before counting anything.
    if (Type != 1 && entering.Layer() == CrowdLayer) OnCrowdEnter();
    if (Type == 1 && (entering.Layer() == CrowdLayer || entering.Layer() == HelperLayer)) OnRecruitEnter();
}

void AddTeammate::OnBulletHit() {
    // Single precision throughout, in this order: the labels' rounding depends on it.
    float a = HitIncrement();
    // On a minus gate hits shrink the amount. With 0.04 a hit, 5 goes to 4.96 and 4.92; the
    // gathered 0.08 then has the digit 8 in its hundredths, so it is given back and a full 0.1
    // taken, which leaves 4.9.
    if (NumType == 1) {
        if (StartLoadNum >= 0) {
            AddBulletNum += a;
            StartLoadNum -= a;
            // A hit of 0.1 is a full step already: taking the step off again leaves nothing
            // gathered, so the fold below does not count it twice.
            if (double(a) >= 0.1) AddBulletNum -= FoldStep;
            if (GetNumber(AddBulletNum, 2) >= 8) {
                StartLoadNum = StartLoadNum + AddBulletNum - FoldStep;
                AddBulletNum = 0;
            }
            // Only an amount below zero turns the gate into a plus gate at 0; one at exactly 0
            // stays a minus gate until the next hit. From then on hits count upward.
            if (StartLoadNum < 0) {
                ChangeBack_ani();
                StartLoadNum = 0;
                NumType = 0;
            }
        }
    } else {
        // The same folding upward: 5 goes to 5.04, then 5.08, and the second hit makes it 5.1.
        AddBulletNum += a;
        StartLoadNum += a;
        if (double(a) >= 0.1) AddBulletNum -= FoldStep;
        if (GetNumber(AddBulletNum, 2) >= 8) {
            StartLoadNum = StartLoadNum - AddBulletNum + FoldStep;
            AddBulletNum = 0;
        }
    }
    // Rounding to hundredths stops float error from building up over many hits. It also matters to
    // OnCrowdEnter, which cuts the fraction off: a 6 that had drifted just below would count as 5.
    StartLoadNum = detail::RoundHalfEven(StartLoadNum, 2);
}

void AddTeammate::OnCrowdEnter() {
    IsMove = false;
    // Returns before the box is switched off, so a gate met during this time is not spent and can
    // still act on a later entry.
    if (LevelManger::IsLoad) return;
    // Several stickmen enter in one step; the gate acts for the first and is spent.
    if (!box || !box->enabled) return;
    box->enabled = false;
    // The fraction is dropped, so a gate showing 5.9 counts as 5.
    int n = int(StartLoadNum);
    if (NumType == 1) {
        StartRoutine(UpdateDeadState(n));
        LevelManger::IsLoad = false;
    } else {
        LoadNum = n;
        LoadTeammate();
        LevelManger::IsLoad = true;
    }
    // Has to happen before the gate is sunk, or the carried objects still attached to it would go
    // down with it.
    if (PropType == 1) LeaveCarriedObjects();
    Vector3 at = GetTransform().Position();
    // The gate is moved out of sight and not destroyed, because the delayed InvIsload call still
    // has to run on it.
    GetTransform().SetPosition({at.x, SunkHeight, at.z});
    PlayIncrease();
    if (GameManger* game = GameManger::Instance()) game->OnShock(30);
}

void AddTeammate::OnRecruitEnter() {
    // Several stickmen can touch a recruit before it is gone; the flag lets only the first one
    // count.
    if (IsAddAlone) return;
    LoadNum = 1;
    LoadTeammate();
    IsAddAlone = true;
    PlayIncrease();
}

void AddTeammate::LeaveCarriedObjects() {
    GameManger* game = GameManger::Instance();
    Transform* level = game && game->LeveObj ? &game->LeveObj->GetTransform() : nullptr;
    if (IronBall) IronBall->SetParent(level, true);
    if (EnemyObj) EnemyObj->GetTransform().SetParent(level, true);
    if (xichenObj) xichenObj->GetTransform().SetParent(level, true);
}

void AddTeammate::LoadTeammate() {
    GeneratePos* formation = GeneratePos::Instance();
    if (!formation) {
        Log::Warning(Log::Str("AddTeammate on ", Name(), ": the level has no formation (GeneratePos), so ",
                              LoadNum, " stickmen cannot join"));
        return;
    }
    // The slots must exist before Load1 runs, because SlotFor looks for them at the end of
    // ObjList.
    for (int i = 0; i < LoadNum; ++i) {
        GameObject* slot = Instantiate(formation->CopyObj, formation->ParentObj.Get());
        if (!slot) break;
        slot->GetTransform().SetLocalPosition(Vec3::Zero());
        slot->SetName(std::to_string(cubeindex));
        formation->ObjList.push_back(slot);
        cubeindex += 1;
    }
    Load1();
    // A recruit destroyed by Load1 takes this call with it.
    Invoke("InvIsload", 2);
}

void AddTeammate::Load1() {
    GeneratePos* formation = GeneratePos::Instance();
    GameManger* game = GameManger::Instance();
    if (!formation || !game) return;
    formation->OnLoad(LoadNum);
    // True while the batch is being added and false again once the loop is done, whatever the name
    // suggests.
    game->IsAddEnd = true;
    std::string path = SkinLook::TemplatePath(PlayeData::GetChoiceRoleLock());
    Vector3 root = formation->ParentObj ? formation->ParentObj->Position() : GetTransform().Position();
    for (int j = 0; j < LoadNum; ++j) {
        GameObject* stickman = Instantiate(path);
        if (!stickman) break;
        game->TeammateList.push_back(stickman);
        stickman->SetName(std::to_string(index));
        index += 1;
        Transform& body = stickman->GetTransform();
        Transform* slot = SlotFor(j);
        // Parenting comes before the tween, whose target is local zero, the centre of the slot.
        // Each stickman is set at the formation's root and glides from there to its place. Without
        // a slot it hangs from the formation's parent object.
        body.SetParent(slot ? slot : formation->ParentObj.Get(), true);
        if (auto* unit = stickman->GetComponent<PlayerManger>()) unit->Follow = slot;
        body.SetPosition(root);
        Tween::LocalMove(body, Vec3::Zero(), 0.2f).SetOnReferenceFrames();
        body.SetLocalEulerAngles(Vec3::Zero());
    }
    game->IsAddEnd = false;
    // LoadTeammate and OnRecruitEnter still use this object after Load1 returns, so this relies on
    // Destroy taking effect later and not at once.
    if (Type == 1) Destroy(GetGameObject());
    if (LevelManger* level = LevelManger::Instance()) level->UpdateAniMove();
}

// The batch fills the newest slots from the last one backward.
Transform* AddTeammate::SlotFor(int j) const {
    // Not checked for null here: Load1 has made sure of the formation before it calls.
    GeneratePos* formation = GeneratePos::Instance();
    // With 10 slots and a batch of 3, j of 0, 1 and 2 gives slots 9, 8 and 7. A j beyond the list
    // gives no slot.
    int at = int(formation->ObjList.size()) - 1 - j;
    if (at < 0) return nullptr;
    const Ref<GameObject>& slot = formation->ObjList[size_t(at)];
    return slot ? &slot->GetTransform() : nullptr;
}

Routine AddTeammate::UpdateDeadState(int num) {
    GameManger* game = GameManger::Instance();
    CountNum = game ? int(game->TeammateList.size()) : 0;
    for (int round = 0; round < num; ++round) {
        // Looked up again each round, since the manager may have gone or its list changed during
        // the wait. For the same reason `crowd` and `first` must not be used past the co_await.
        game = GameManger::Instance();
        if (!game) co_return;
        auto& crowd = game->TeammateList;
        // An entry whose stickman has already gone is no one to kill.
        crowd.erase(std::remove_if(crowd.begin(), crowd.end(), [](const Ref<GameObject>& s) { return !s; }),
                    crowd.end());
        // A gate larger than the crowd ends early: -5 against three stickmen runs three rounds.
        if (crowd.empty()) co_return;
        GameObject& first = *crowd.front();
        if (auto* unit = first.GetComponent<PlayerManger>()) {
            // This call may or may not take the stickman off the list itself, so the front is
            // compared with `first` afterwards; erasing without that check could drop a second,
            // living member.
            unit->UpdateDeadState();
        } else {
            Log::Warning(Log::Str("AddTeammate on ", Name(), ": crowd member ", first.Name(),
                                  " has no PlayerManger to die with; it is removed instead"));
            Destroy(first);
        }
        // Whatever happened, it is out of the crowd, so the next round takes the next one.
        if (!crowd.empty() && crowd.front() == &first) crowd.erase(crowd.begin());
        // One a 60 Hz frame, as the game was balanced, at any frame rate.
        co_await WaitForSeconds(FrameRate::ReferenceFrame);
    }
}

void AddTeammate::ChangeBack_ani() {
    if (mesh) mesh->SetMaterials({MaterialRef::Load(AddingLook)});
}

void AddTeammate::InvIsload() {
    LevelManger::IsLoad = false;
}

void AddTeammate::Describe(FieldVisitor& v) {
    v("Type", Type);
    v("IsMove", IsMove);
    v("MoveSpeed", MoveSpeed);
    v("MovePos", MovePos);
    v("PropType", PropType);
    v("textnum", textnum);
    v("IronBall", IronBall);
    v("EnemyObj", EnemyObj);
    v("xichenObj", xichenObj);
}

void AddTeammate::DescribeMethods(MethodTable& table) {
    // LoadTeammate passes this name to Invoke as a string, so the two spellings must stay the same
    // or IsLoad would not be cleared.
    table.Add("InvIsload", &AddTeammate::InvIsload);
}
