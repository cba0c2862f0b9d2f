/*
 * Runs the skin screen: opening it fills the cells with pictures and shows the weapon page, and
 * the tabs swap the two pages. Update then polls the gold balance and the 3D preview, with no
 * events involved, so whatever changes them need not know this screen. The one thing it alters
 * outside itself while open is the crowd label, and _labelHidden records that so the label can be
 * given back.
 */
#include "ui/SkinPanel.h"

#include <string>

#include "core/GameManger.h"
#include "core/PlayeData.h"
#include "core/UIManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "ui/RewardImgTran.h"
#include "ui/WeaponSkinUi.h"
#include "ui/detail/SkinCells.h"

REGISTER_COMPONENT(SkinPanel);

namespace {

void Show(const Ref<Transform>& part, bool shown) {
    if (Transform* t = part.Get()) t->GetGameObject().SetActive(shown);
}

}  // namespace

void SkinPanel::Start() {
    // Agrees with the weapon page that OnEnable opens on.
    Show(WeaponBut, false);
}

void SkinPanel::OnEnable() {
    ShowPictures();
    ShowPage(true);
}

// Runs at every opening, but _pictures hands back what it has already drawn, so only the first
// successful drawing of a skin costs anything. A skin without a picture leaves its cell as it was.
void SkinPanel::ShowPictures() {
    if (GameObject* page = WeaponObj.Get())
        for (WeaponSkinUi* cell : page->GetComponentsInChildren<WeaponSkinUi>(true))
            if (Image* image = cell->img.Get()) SkinPictures::Show(*image, _pictures.Weapon(cell->SkinId()));
    if (GameObject* page = CharacterObj.Get())
        for (RewardImgTran* cell : page->GetComponentsInChildren<RewardImgTran>(true))
            if (Image* image = cell->img.Get())
                SkinPictures::Show(*image, _pictures.Character(cell->SkinId()));
}

void SkinPanel::ShowPage(bool weapons) {
    SkinCells::Show(WeaponObj, weapons);
    SkinCells::Show(CharacterObj, !weapons);
    Show(WeaponBut, !weapons);
    Show(CharacterBut, weapons);
}

void SkinPanel::Update() {
    if (Text* gold = GoldText.Get()) {
        std::string shown = std::to_string(PlayeData::GetGold());
        // Compared first, so an unchanged balance leaves the label untouched.
        if (gold->text != shown) gold->text = shown;
    }
    if (CanvasGroup* group = Group.Get()) {
        UIManger* ui = UIManger::Instance();
        bool preview = ui && ui->Exhibition && ui->Exhibition->ActiveInHierarchy();
        // Faded and not switched off: Update has to keep running to notice the preview's end.
        // Raycasts are let through as well, or the unseen screen would still take the presses.
        group->alpha = preview ? 0.0f : 1.0f;
        group->blocksRaycasts = !preview;
        HideCrowdLabel(preview);
    }
}

// The crowd-size label lies under every screen; with this one faded out for the preview
// it would float over the model.
void SkinPanel::HideCrowdLabel(bool hidden) {
    UIManger* ui = UIManger::Instance();
    GameObject* label = ui ? ui->PeopleNumber.Get() : nullptr;
    // Update calls this every frame; only a change from the last state goes further.
    if (!label || hidden == _labelHidden) return;
    if (hidden && !label->ActiveSelf()) return;  // hidden by someone else: theirs to show
    label->SetActive(!hidden);
    // Set only after this screen has really switched the label, so a label found already hidden is
    // never turned on by the call with false.
    _labelHidden = hidden;
}

void SkinPanel::OnDisable() {
    // Update stops with the object, so a label still hidden for the preview has to be given back
    // here.
    HideCrowdLabel(false);
}

void SkinPanel::OnWeaponBut() {
    SkinCells::PlayButton();
    ShowPage(true);
}

void SkinPanel::OnCharacterBut() {
    SkinCells::PlayButton();
    ShowPage(false);
}

void SkinPanel::OnClose() {
    SkinCells::PlayButton();
    if (GameManger* game = GameManger::Instance()) game->CloseSkinPanel = true;
    // The home screen is brought back before this one goes; without a UIManger this screen still
    // closes.
    if (UIManger* ui = UIManger::Instance()) {
        ui->IsSkin = false;
        SkinCells::Show(ui->MainPanel, true);
    }
    GetGameObject().SetActive(false);
}

void SkinPanel::Describe(FieldVisitor& v) {
    v("GoldText", GoldText);
    v("WeaponBut", WeaponBut);
    v("CharacterBut", CharacterBut);
    v("WeaponObj", WeaponObj);
    v("CharacterObj", CharacterObj);
    v("Group", Group);
}

void SkinPanel::DescribeMethods(MethodTable& table) {
    table.Add("OnWeaponBut", &SkinPanel::OnWeaponBut);
    table.Add("OnCharacterBut", &SkinPanel::OnCharacterBut);
    table.Add("OnClose", &SkinPanel::OnClose);
}
