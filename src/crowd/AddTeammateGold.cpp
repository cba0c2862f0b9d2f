/*
 * Runs a gate whose amount grows with bullet hits and is paid out once on contact. Bullets gather
 * in AddBulletNum, which is folded into StartLoadNum in steps; the label and the payout both read
 * StartLoadNum. The first crowd contact sets IsAddAlone, which blocks later payouts.
 */
#include "crowd/AddTeammateGold.h"

#include "core/AudioManager.h"
#include "core/EventUtil.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "core/Saturating.h"
#include "crowd/detail/GateNumbers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/resources/Instantiate.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(AddTeammateGold);

namespace {
constexpr int CrowdLayer = 19;
constexpr int HelperLayer = 8;
}  // namespace

void AddTeammateGold::Start() {
    if (textnum) _labelFit.Take(*textnum, GetTransform().Find("Board"));
}

void AddTeammateGold::Update() {
    if (!textnum) return;
    textnum->SetText("$" + detail::FormatFixed(StartLoadNum, 1));
    _labelFit.Apply(*textnum);
}

void AddTeammateGold::FixedUpdate() {
    if (IsMove) OnMove();
}

void AddTeammateGold::OnMove() {
    detail::PatrolStep(GetTransform(), MovePos, MoveIndex, MoveSpeed * Time::DeltaTime());
}

void AddTeammateGold::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.GetGameObject();
    if (entering.CompareTag("Bullet")) OnBulletHit();
    if (entering.Layer() == CrowdLayer || entering.Layer() == HelperLayer) OnCrowdEnter();
}

void AddTeammateGold::OnBulletHit() {
    LevelManger* level = LevelManger::Instance();
    AddBulletNum += level ? level->AttackNum : 0.04f;
    // With the fallback 0.04 a hit, the third reaches 0.12 and is folded in; 10 becomes 10.12,
    // then rounds to 10.1 below.
    if (double(AddBulletNum) >= 0.1) {
        StartLoadNum += AddBulletNum;
        AddBulletNum = 0;
    }
    StartLoadNum = detail::RoundHalfEven(StartLoadNum, 1);
}

void AddTeammateGold::OnCrowdEnter() {
    // Stopped before the sink tween starts, so the patrol no longer moves the transform that the
    // tween is lowering.
    IsMove = false;
    if (IsAddAlone) return;
    // Must be set before LoadGold, which spawns the burst at this position.
    EffectPos = GetTransform().Position() + Vector3{0, 2, 0};
    LoadGold();
    // The saturating add holds the total at its limit instead of letting it wrap.
    PlayeData::SetGold(Saturating::Add(PlayeData::GetGold(), Saturating::FromFloat(StartLoadNum)), 0);
    IsAddAlone = true;
    EventUtil::SendMessage(EventEnum::UpGold);
    Tween::MoveY(GetTransform(), -3, 1);
    if (AudioManager* audio = AudioManager::Instance()) audio->increaseAudioClick();
}

void AddTeammateGold::LoadGold() {
    GameManger* game = GameManger::Instance();
    Transform* level = game && game->LeveObj ? &game->LeveObj->GetTransform() : nullptr;
    Instantiate("Velkarn/Prop/GiftGoldEffect1", EffectPos, Quat::Identity(), level);
}

void AddTeammateGold::Describe(FieldVisitor& v) {
    v("IsMove", IsMove);
    v("MoveSpeed", MoveSpeed);
    v("MovePos", MovePos);
    v("textnum", textnum);
    v("StartLoadNum", StartLoadNum);
}
