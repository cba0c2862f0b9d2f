/*
 * Runs a paid random draw over the skins not yet won. The prize index is fixed when the press is
 * paid for; what follows is show. The StartDrawAni routine changes rewardTime, the gap between
 * highlight jumps, while Update counts that gap down and moves the halo to random items. When the
 * routine sets drawWinning, the next tick ends the draw through SetHaloPos and Award, so the pool
 * must keep its order from press to award.
 */
#include "ui/RotaryTablePanel.h"

#include <algorithm>
#include <string>

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "core/Saturating.h"
#include "core/UIManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/time/RoutineWaits.h"
#include "platform/time/Time.h"
#include "ui/ExhibitionMode.h"
#include "ui/RewardImgTran.h"
#include "ui/detail/SkinCells.h"

REGISTER_COMPONENT(RotaryTablePanel);

RotaryTablePanel* RotaryTablePanel::Instance() {
    return dynamic_cast<RotaryTablePanel*>(_instance.GetObject());
}

void RotaryTablePanel::Awake() {
    if (!Instance()) _instance = this;
}

void RotaryTablePanel::OnDestroy() {
    // Only the registered panel clears the pointer, so destroying a duplicate leaves the first one
    // reachable.
    if (Instance() == this) _instance = nullptr;
}

void RotaryTablePanel::Start() {
    if (Button* button = drawBtn.Get()) button->onClick.AddListener([this] { OnClickDrawFun(); });
}

void RotaryTablePanel::OnEnable() {
    // RewardImgTran::StoreFragments builds on this copy and writes it back whole, so a stale one
    // would overwrite newer stored counts.
    if (GameManger* game = GameManger::Instance()) game->Fragment = PlayeData::GetRoleLockFragment();
    StartData();
    drawEnd = false;
    drawWinning = false;
    isOnClickPlaying = false;
    rewardTime = 0.6f;
    rewardTiming = 0;
    // An index outside the pool hides the halo.
    MoveHalo(-1);
}

void RotaryTablePanel::OnDisable() {
    // Closing the screen stops the tick schedule; the gold is already paid, so the prize
    // fixed at the press is handed over now rather than lost.
    if (isOnClickPlaying && !drawEnd) {
        drawWinning = true;
        SetHaloPos(rewardIndexNum);
    }
}

// Rebuilds the pool from the children, leaving out child 0 and the items whose name is a won id.
// With items 3, 4 and 5 and a won list of 4, the pool becomes 3 and 5, and item 4 goes to
// DeleteRewardTransArr. Without an item parent both lists stay empty and presses do nothing.
void RotaryTablePanel::StartData() {
    rewardTransArr.clear();
    DeleteRewardTransArr.clear();
    Transform* items = rewardImgTran.Get();
    if (!items) return;
    for (int i = 1; i < items->ChildCount(); ++i) rewardTransArr.push_back(items->GetChild(i));
    std::vector<int> won = PlayeData::GetRoleLock();
    for (const Ref<Transform>& item : rewardTransArr)
        for (int id : won)
            if (item && item->GetGameObject().Name() == std::to_string(id))
                DeleteRewardTransArr.push_back(item);
    std::erase_if(rewardTransArr, [this](const Ref<Transform>& item) {
        return std::find(DeleteRewardTransArr.begin(), DeleteRewardTransArr.end(), item) !=
               DeleteRewardTransArr.end();
    });
}

void RotaryTablePanel::OnClickDrawFun() {
    SkinCells::PlayButton();
    int gold = PlayeData::GetGold();
    // Refused before any gold is taken; the isOnClickPlaying test also keeps a second press from
    // replacing a prize already paid for.
    if (rewardTransArr.empty() || isOnClickPlaying || gold < DrawPrice) return;
    PlayeData::SetGold(gold - DrawPrice, 1);
    rewardIndexNum = Engine::Current().GetRandom().Range(0, int(rewardTransArr.size()));
    Log::Info("开始抽奖，" + std::to_string(rewardIndexNum));
    isOnClickPlaying = true;
    drawEnd = false;
    drawWinning = false;
    rewardTiming = 0;
    // A single item needs no show: with a zero gap and drawWinning already set, the next Update
    // awards it.
    if (rewardTransArr.size() == 1) {
        rewardTime = 0;
        drawWinning = true;
        return;
    }
    // A schedule left from an earlier draw would set drawWinning too soon for this one.
    if (_schedule) StopRoutine(_schedule);
    _schedule = StartRoutine(StartDrawAni());
}

Routine RotaryTablePanel::StartDrawAni() {
    rewardTime = 0.8f;
    co_await WaitForSeconds(0.1f);
    for (int i = 1; i <= 7; ++i) {
        rewardTime -= 0.1f;
        co_await WaitForSeconds(i < 7 ? 0.1f : 2.0f);
    }
    co_await WaitForSeconds(0.1f);
    for (int i = 1; i <= 5; ++i) {
        rewardTime += 0.1f;
        co_await WaitForSeconds(i < 5 ? 0.1f : 1.0f);
    }
    drawWinning = true;
    _schedule = {};
}

void RotaryTablePanel::Update() {
    if (!isOnClickPlaying || drawEnd) return;
    rewardTiming += Time::DeltaTime();
    if (rewardTiming < rewardTime) return;
    rewardTiming = 0;
    if (rewardTransArr.empty()) return;
    haloIndexNum = Engine::Current().GetRandom().Range(0, int(rewardTransArr.size()));
    // On the winning tick this random position is replaced within the same Update, because Award
    // moves the halo to the prize.
    MoveHalo(haloIndexNum);
    SetHaloPos(haloIndexNum);
}

void RotaryTablePanel::MoveHalo(int index) {
    Transform* halo = HaloImgTransform.Get();
    if (!halo) return;
    bool on = index >= 0 && index < int(rewardTransArr.size()) && rewardTransArr[size_t(index)];
    halo->GetGameObject().SetActive(on);
    if (on) halo->SetPosition(rewardTransArr[size_t(index)]->Position());
}

void RotaryTablePanel::SetHaloPos(int index) {
    (void)index;  // the tick's random item only moves the highlight; the prize is fixed
    if (!drawWinning) return;
    isOnClickPlaying = false;
    drawEnd = true;
    Log::Info("恭喜您中奖，中奖物品索引是：" + std::to_string(rewardIndexNum) + "号");
    Award();
}

// Takes the prize out of the pool and records it as won and chosen. The halo moves before the
// erase, since afterwards the same index names the following item or none. An item with a negative
// id still leaves the pool but is not stored.
void RotaryTablePanel::Award() {
    if (rewardIndexNum < 0 || rewardIndexNum >= int(rewardTransArr.size())) return;
    Ref<Transform> prize = rewardTransArr[size_t(rewardIndexNum)];
    MoveHalo(rewardIndexNum);
    rewardTransArr.erase(rewardTransArr.begin() + rewardIndexNum);
    if (!prize) return;
    int id = SkinCells::IdOf(prize->GetGameObject());
    if (auto* cell = prize->GetComponent<RewardImgTran>()) cell->IsComplete = true;
    if (id < 0) return;
    LevelManger* level = LevelManger::Instance();
    // The LevelManger list is the base when there is one, and both it and the store receive the
    // new id.
    std::vector<int> won = level ? level->CharacterLock : PlayeData::GetRoleLock();
    won.push_back(id);
    if (level) level->CharacterLock = won;
    PlayeData::SetRoleLock(won);
    PlayeData::SetChoiceRoleLock(id);
    if (!SkinCells::DrawRunning()) EventUtil::SendMessage(EventEnum::RewardImg, id);
    if (level) level->UPdateBallSkin();
}

int RotaryTablePanel::PrizeId() const {
    // After the award rewardIndexNum keeps its old value while the pool has shrunk, so it names
    // the prize only during a draw; otherwise the answer is -1.
    if (!isOnClickPlaying || rewardIndexNum < 0 || rewardIndexNum >= int(rewardTransArr.size())) return -1;
    const Transform* prize = rewardTransArr[size_t(rewardIndexNum)].Get();
    return prize ? SkinCells::IdOf(prize->GetGameObject()) : -1;
}

// Empty references are skipped, so a position in this list need not match an index into
// rewardTransArr.
std::vector<int> RotaryTablePanel::PoolIds() const {
    std::vector<int> ids;
    for (const Ref<Transform>& item : rewardTransArr)
        if (item) ids.push_back(SkinCells::IdOf(item->GetGameObject()));
    return ids;
}

void RotaryTablePanel::OnAds() {
    SkinCells::PlayButton();
    // The saturating sum keeps a nearly full purse from overflowing.
    PlayeData::SetGold(Saturating::Add(PlayeData::GetGold(), GiftGold), 0);
}

void RotaryTablePanel::OnCloseExhibitionBg() {
    SkinCells::PlayButton();
    SkinCells::Show(ExhibitionBg, false);
    if (ExhibitionMode* stage = ExhibitionMode::Instance()) stage->HideAll();
    if (UIManger* ui = UIManger::Instance()) SkinCells::Show(ui->Exhibition, false);
}

void RotaryTablePanel::Describe(FieldVisitor& v) {
    v("drawBtn", drawBtn);
    v("rewardImgTran", rewardImgTran);
    v("rewardTransArr", rewardTransArr);
    v("DeleteRewardTransArr", DeleteRewardTransArr);
    v("isOnClickPlaying", isOnClickPlaying);
    v("drawEnd", drawEnd);
    v("drawWinning", drawWinning);
    v("rewardTime", rewardTime);
    v("rewardTiming", rewardTiming);
    v("rewardIndexNum", rewardIndexNum);
    v("haloIndexNum", haloIndexNum);
    v("HaloImgTransform", HaloImgTransform);
    v("ExhibitionBg", ExhibitionBg);
}

void RotaryTablePanel::DescribeMethods(MethodTable& table) {
    table.Add("OnClickDrawFun", &RotaryTablePanel::OnClickDrawFun);
    table.Add("OnAds", &RotaryTablePanel::OnAds);
    table.Add("OnCloseExhibitionBg", &RotaryTablePanel::OnCloseExhibitionBg);
}
