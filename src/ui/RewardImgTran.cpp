/*
 * Keeps one skin's collection count and ownership, and passes a press on to the shared choice.
 * OnEnable loads the count and broadcasts the chosen skin; a watched video or a gold purchase
 * raises the count, stores it, then marks the cell owned and chooses it. Ownership comes from two
 * stores, the won-skin list and the fragment counts, and either one is enough. Update redraws from
 * IsComplete and FragmentNum, which may also change from outside.
 */
#include "ui/RewardImgTran.h"

#include <algorithm>
#include <string>

#include "ads/Ostrel.h"
#include "ads/PlanManager.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "platform/core/ComponentRegistry.h"
#include "ui/detail/SkinCells.h"

REGISTER_COMPONENT(RewardImgTran);

int RewardImgTran::SkinId() const {
    return SkinCells::IdOf(GetGameObject());
}

void RewardImgTran::Awake() {
    EventUtil::AddListener(EventEnum::RewardImg, *this, &RewardImgTran::UpRewardImg);
}

void RewardImgTran::Start() {
    if (!img) img = GetComponent<Image>();
    int id = SkinId();
    std::vector<int> won = PlayeData::GetRoleLock();
    if (id == 0 || (id > 0 && std::find(won.begin(), won.end(), id) != won.end())) {
        IsComplete = true;
        SkinCells::Show(Lock, false);
    }
}

void RewardImgTran::OnEnable() {
    int id = SkinId();
    if (id == 0) {
        FragmentNum = Fragments;
    } else if (id > 0) {
        // An id beyond the stored list leaves FragmentNum as it was.
        std::vector<int> stored = PlayeData::GetRoleLockFragment();
        if (id < int(stored.size())) FragmentNum = stored[size_t(id)];
    }
    if (FragmentNum >= Fragments) Owned();
    EventUtil::SendMessage(EventEnum::RewardImg, PlayeData::GetChoiceRoleLock());
}

void RewardImgTran::Owned() {
    IsComplete = true;
    SkinCells::Show(Lock, false);
}

void RewardImgTran::Update() {
    // RotaryTablePanel::Award sets IsComplete directly without calling Owned, so the lock and the
    // video button are hidden from here each frame.
    if (IsComplete) {
        SkinCells::Show(Lock, false);
        SkinCells::Show(AdsBut, false);
    }
    if (SkinId() == BoughtSkin) return;
    if (Text* label = ProgressNum.Get()) {
        std::string progress = std::to_string(FragmentNum) + "/" + std::to_string(Fragments);
        if (label->text != progress) label->text = progress;
    }
}

void RewardImgTran::OnGetRoleLockFragment() {
    if (IsComplete || SkinId() <= 0) return;  // nothing left to collect: no video, no gold
    if (SkinId() == BoughtSkin) {
        BuyWhole();
        return;
    }
    // The video may answer after this cell is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    Ref<RewardImgTran> self = this;
    Ostrel::show_video(
        [self] {
            if (RewardImgTran* cell = self.Get()) cell->AddFragment();
        },
        FragmentVideo, nullptr);
}

// Stores each step before looking at the total: from 1 of 3 it saves 2 and returns, from 2 it
// saves 3, then owns and selects the skin. Owned must run before OnChoice, which passes IsComplete
// to PressChoice.
void RewardImgTran::AddFragment() {
    if (IsComplete) return;  // a second answer for a cell owned meanwhile adds nothing
    FragmentNum = std::min(FragmentNum + 1, Fragments);
    StoreFragments();
    if (FragmentNum < Fragments) return;
    Owned();
    OnChoice();
    SkinCells::Preview(1, SkinId());
}

void RewardImgTran::BuyWhole() {
    int gold = PlayeData::GetGold();
    // Exactly 5000 gold is enough and leaves 0; 4999 only shows the tip.
    if (gold < BoughtPrice) {
        if (PlanManager* plan = PlanManager::Instance()) plan->ShowTips("金币不足");
        return;
    }
    PlayeData::SetGold(gold - BoughtPrice, 1);
    FragmentNum = Fragments;
    StoreFragments();
    Owned();
    OnChoice();
    SkinCells::Preview(1, SkinId());
}

void RewardImgTran::StoreFragments() {
    GameManger* game = GameManger::Instance();
    // The GameManger copy is preferred over the stored list, and both are written below so that
    // they stay equal.
    std::vector<int> fragments = game ? game->Fragment : PlayeData::GetRoleLockFragment();
    // The copy may have been read from a store that held fewer entries than skins.
    if (fragments.size() < size_t(SkinCells::Skins)) fragments.resize(size_t(SkinCells::Skins), 0);
    fragments[size_t(SkinId())] = FragmentNum;
    if (game) game->Fragment = fragments;
    PlayeData::SetRoleLockFragment(fragments);
}

void RewardImgTran::OnChoice() {
    int id = SkinId();
    if (!SkinCells::PressChoice(id, IsComplete, EventEnum::RewardImg)) return;
    PlayeData::SetChoiceRoleLock(id);
    if (LevelManger* level = LevelManger::Instance()) level->UPdateBallSkin();
}

void RewardImgTran::UpRewardImg(EventArg id) {
    SkinCells::Frame(Select, SkinId(), id);
}

void RewardImgTran::Describe(FieldVisitor& v) {
    v("IsComplete", IsComplete);
    v("Lock", Lock);
    v("img", img);
    v("FragmentNum", FragmentNum);
    v("ProgressNum", ProgressNum);
    v("AdsBut", AdsBut);
    v("Select", Select);
}

void RewardImgTran::DescribeMethods(MethodTable& table) {
    table.Add("OnGetRoleLockFragment", &RewardImgTran::OnGetRoleLockFragment);
    table.Add("OnChoice", &RewardImgTran::OnChoice);
}
