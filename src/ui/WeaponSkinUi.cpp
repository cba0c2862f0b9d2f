/*
 * Drives one weapon cell from two saved id lists: the skins obtained and the skins unlocked by
 * video. Enabling the cell reads both lists, sets its lock and video button, then broadcasts the
 * chosen id. A finished video or an accepted press stores a new choice and has the level refresh
 * its weapon skin. Frames follow the id carried by the WeaponSkin event, which the cell listens
 * for from Awake on.
 */
#include "ui/WeaponSkinUi.h"

#include <algorithm>

#include "ads/Ostrel.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "platform/core/ComponentRegistry.h"
#include "ui/detail/SkinCells.h"

REGISTER_COMPONENT(WeaponSkinUi);

namespace {

bool Has(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

int WeaponSkinUi::SkinId() const {
    return SkinCells::IdOf(GetGameObject());
}

void WeaponSkinUi::Awake() {
    EventUtil::AddListener(EventEnum::WeaponSkin, *this, &WeaponSkinUi::UpWeaponSkin);
}

void WeaponSkinUi::Start() {
    if (!img) img = GetComponent<Image>();
}

void WeaponSkinUi::OnEnable() {
    Is = false;
    WeaponAdsLock = PlayeData::GetArmsAdsLock();
    std::vector<int> obtained = PlayeData::GetArmsLock();
    int id = SkinId();
    // The obtained list gives the first answer and the video list below overrides it, so an id in
    // both ends with lock and video button hidden. With nothing obtained, neither branch runs and
    // both parts stay as they were.
    if (Has(obtained, id)) {
        SkinCells::Show(Lock, false);
        SkinCells::Show(Ads, true);
    } else if (!obtained.empty()) {
        SkinCells::Show(Lock, true);
        SkinCells::Show(Ads, false);
    }
    if (Has(WeaponAdsLock, id)) {
        Is = true;
        Unlocked();
    }
    EventUtil::SendMessage(EventEnum::WeaponSkin, PlayeData::GetChoicePullLabelLock());
}

void WeaponSkinUi::Unlocked() {
    SkinCells::Show(Lock, false);
    SkinCells::Show(Ads, false);
    IsComplete = true;
}

void WeaponSkinUi::Update() {
    if (IsComplete) SkinCells::Show(Lock, false);
}

void WeaponSkinUi::OnAds() {
    Ref<WeaponSkinUi> self = this;
    Ostrel::show_video(
        [self] {
            WeaponSkinUi* cell = self.Get();
            if (!cell) return;  // the screen went while the video played
            int id = cell->SkinId();
            if (id < 0) return;
            // Only the list entry is guarded against duplicates; selecting and previewing below
            // run for an id already listed too.
            if (!Has(cell->WeaponAdsLock, id)) {
                cell->WeaponAdsLock.push_back(id);
                PlayeData::SetArmsAdsLock(cell->WeaponAdsLock);
            }
            cell->Unlocked();
            EventUtil::SendMessage(EventEnum::WeaponSkin, id);
            PlayeData::SetChoicePullLabelLock(id);
            if (LevelManger* level = LevelManger::Instance()) level->UPdateAmsSkin(0);
            LevelManger::LockArmsID = id;
            SkinCells::Preview(0, id);
        },
        UnlockVideo, nullptr);
}

void WeaponSkinUi::OnChoice() {
    int id = SkinId();
    // A refused press returns before the save, so a cell that is not complete never becomes the
    // stored choice.
    if (!SkinCells::PressChoice(id, IsComplete, EventEnum::WeaponSkin)) return;
    PlayeData::SetChoicePullLabelLock(id);
    if (LevelManger* level = LevelManger::Instance()) level->UPdateAmsSkin(0);
}

void WeaponSkinUi::UpWeaponSkin(EventArg id) {
    SkinCells::Frame(Select, SkinId(), id);
}

void WeaponSkinUi::Describe(FieldVisitor& v) {
    v("IsComplete", IsComplete);
    v("Lock", Lock);
    v("Ads", Ads);
    v("WeaponAdsLock", WeaponAdsLock);
    v("Is", Is);
    v("img", img);
    v("Select", Select);
}

void WeaponSkinUi::DescribeMethods(MethodTable& table) {
    table.Add("OnAds", &WeaponSkinUi::OnAds);
    table.Add("OnChoice", &WeaponSkinUi::OnChoice);
}
