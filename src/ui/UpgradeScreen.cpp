/*
 * Sells attack and attack-speed levels: a press compares the gold with the level times GoldNumber,
 * then either takes the gold and raises the level at once, or offers a video whose success raises
 * it. Levels and gold live in PlayeData; the labels are copies that must be rewritten when those
 * change. The price rule stands both in Upgrade and in the choice of button face, so the two have
 * to change together.
 */
#include "ui/UpgradeScreen.h"

#include <utility>

#include "ads/Ostrel.h"
#include "core/AudioManager.h"
#include "core/GameManger.h"
#include "core/PlayeData.h"
#include "core/Saturating.h"
#include "core/UIManger.h"

UpgradeScreen::UpgradeScreen(std::string attackVideo, std::string speedVideo, bool pressSound)
    : _attackVideo(std::move(attackVideo)), _speedVideo(std::move(speedVideo)), _pressSound(pressSound) {}

void UpgradeScreen::SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* shown = label.Get()) shown->text = text;
}

// Fields left unset, or whose object is gone, are passed over, so a screen may lack some of the
// parts.
void UpgradeScreen::SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

void UpgradeScreen::PlayButton() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButAudioClick();
}

void UpgradeScreen::ShowUpgradeLabels() {
    int speed = PlayeData::GetAttackSpeedNum();
    int attack = PlayeData::GetAttackNum();
    SetText(SpeedNum, "Lv" + std::to_string(speed));
    SetText(AttackNum, "Lv" + std::to_string(attack));
    SetText(SpeedGoldNum, std::to_string(Saturating::Mul(speed, GoldNumber)));
    SetText(AttackGoldNum, std::to_string(Saturating::Mul(attack, GoldNumber)));
}

void UpgradeScreen::ShowLanguageArt() {
    // Any value but 0 counts as Chinese here.
    bool chinese = GameManger::isChineseVersionID != 0;
    SetActive(En_Image, !chinese);
    SetActive(Cn_Image, chinese);
}

void UpgradeScreen::ShowGold() {
    SetText(GoldText, std::to_string(PlayeData::GetGold()));
}

// Uses the same less-than as Upgrade: 300 gold against a price of 300 still buys, so the button
// keeps its gold face.
void UpgradeScreen::UpAdsGoldshow() {
    int gold = PlayeData::GetGold();
    ShowFaces(AttackAds, gold < Saturating::Mul(PlayeData::GetAttackNum(), GoldNumber));
    ShowFaces(AttackSpeedAds, gold < Saturating::Mul(PlayeData::GetAttackSpeedNum(), GoldNumber));
}

// Face 0 offers payment in gold and face 1 the video; a shorter list simply has fewer faces to
// switch.
void UpgradeScreen::ShowFaces(const std::vector<Ref<GameObject>>& faces, bool video) {
    if (faces.size() > 0) SetActive(faces[0], !video);
    if (faces.size() > 1) SetActive(faces[1], video);
}

void UpgradeScreen::OnAttackNum() {
    Upgrade(PlayeData::GetAttackNum(), &UpgradeScreen::AttackNumCallback, _attackVideo);
}

void UpgradeScreen::OnAttackSpeed() {
    Upgrade(PlayeData::GetAttackSpeedNum(), &UpgradeScreen::AttackSpeedCallback, _speedVideo);
}

// The level being left sets the price: with a GoldNumber of 100, going from level 3 to 4 costs
// 300. The callback is the same on both paths and raises the level by one, so charging belongs
// here and not in it.
void UpgradeScreen::Upgrade(int level, void (UpgradeScreen::*callback)(), const std::string& video) {
    int price = Saturating::Mul(level, GoldNumber);
    int gold = PlayeData::GetGold();
    if (gold < price) {
        // Nothing is charged: the level rises only if the video is watched to the end.
        ShowVideo([callback](UpgradeScreen& screen) { (screen.*callback)(); }, video);
    } else {
        // Gold is at least the price on this branch, so the balance left can't fall below zero.
        PlayeData::SetGold(gold - price, 1);
        (this->*callback)();
    }
    if (_pressSound) PlayButton();
}

// Reads the level afresh, since after a video the one Upgrade priced may be frames old. The price
// label then shows the cost of the next step: at level 4 with a GoldNumber of 100, 400.
void UpgradeScreen::AttackNumCallback() {
    int level = Saturating::Add(PlayeData::GetAttackNum(), 1);
    PlayeData::SetAttackNum(level);
    SetText(AttackNum, "Lv" + std::to_string(level));
    SetText(AttackGoldNum, std::to_string(Saturating::Mul(level, GoldNumber)));
}

void UpgradeScreen::AttackSpeedCallback() {
    int level = Saturating::Add(PlayeData::GetAttackSpeedNum(), 1);
    PlayeData::SetAttackSpeedNum(level);
    SetText(SpeedNum, "Lv" + std::to_string(level));
    SetText(SpeedGoldNum, std::to_string(Saturating::Mul(level, GoldNumber)));
}

void UpgradeScreen::ShowVideo(ScreenAction success, const std::string& type, ScreenAction fail) {
    // The answer comes frames later; the screen may be gone by then (a scene change).
    Ref<UpgradeScreen> self = this;
    // Wraps an action to hold the Ref and not a bare pointer, so a late answer does nothing once
    // the screen is gone. The action gets the live screen as its argument and must not capture
    // this. An empty action stays null instead of becoming a wrapper that would call nothing.
    auto onThis = [self](ScreenAction action) -> Ostrel::Action {
        if (!action) return nullptr;
        return [self, action = std::move(action)] {
            if (UpgradeScreen* screen = self.Get()) action(*screen);
        };
    };
    Ostrel::show_video(onThis(std::move(success)), type, onThis(std::move(fail)));
}

// The angles are relative to the rig's parent, unlike the position, so moving the rig under
// another parent would change the view.
void UpgradeScreen::ResetCamera() {
    Transform* rig = CameraObj.Get();
    if (!rig) return;
    rig->SetPosition(HomeCameraPosition);
    rig->SetLocalEulerAngles(HomeCameraAngles);
}

void UpgradeScreen::ShowHome() {
    if (UIManger* ui = UIManger::Instance()) SetActive(ui->MainPanel, true);
    GetGameObject().SetActive(false);
}

void UpgradeScreen::Describe(FieldVisitor& v) {
    // The base adds its own fields first; leaving this call out would drop them from the visit.
    PointerArrowScreen::Describe(v);
    v("GoldText", GoldText);
    v("CameraObj", CameraObj);
    v("SpeedNum", SpeedNum);
    v("AttackNum", AttackNum);
    v("SpeedGoldNum", SpeedGoldNum);
    v("AttackGoldNum", AttackGoldNum);
    v("Cn_Image", Cn_Image);
    v("En_Image", En_Image);
    v("GoldNumber", GoldNumber);
    v("AttackAds", AttackAds);
    v("AttackSpeedAds", AttackSpeedAds);
}

void UpgradeScreen::DescribeMethods(MethodTable& table) {
    table.Add("OnAttackNum", &UpgradeScreen::OnAttackNum);
    table.Add("OnAttackSpeed", &UpgradeScreen::OnAttackSpeed);
    table.Add("AttackNumCallback", &UpgradeScreen::AttackNumCallback);
    table.Add("AttackSpeedCallback", &UpgradeScreen::AttackSpeedCallback);
    table.Add("UpAdsGoldshow", &UpgradeScreen::UpAdsGoldshow);
}
