/*
 * Switches sound and vibration and keeps three things in step: the stored setting, the flag on the
 * running manager and the pair of pictures. Start copies the stored settings to the managers,
 * while OnEnable redraws the switches from storage at each showing. A press derives the new state
 * from storage, not from the pictures or the managers.
 */
#include "ui/SetPanel.h"

#include "ads/Ostrel.h"
#include "core/AudioManager.h"
#include "core/GameManger.h"
#include "core/PlayeData.h"
#include "core/UIManger.h"
#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(SetPanel);

// A missing manager is skipped here and its flag stays unset, since the presses below write only
// the setting they change.
void SetPanel::Start() {
    if (AudioManager* audio = AudioManager::Instance()) audio->IsCloseAudio = PlayeData::GetSonnd() != 0;
    if (GameManger* game = GameManger::Instance()) game->IsCloseShock = PlayeData::GetShock() != 0;
}

void SetPanel::OnEnable() {
    ShowSwitch(SonndON, SonndOFF, PlayeData::GetSonnd() != 0);
    ShowSwitch(VibrationON, VibrationOFF, PlayeData::GetShock() != 0);
}

// One picture of the pair is active at a time, so both must be set together.
void SetPanel::ShowSwitch(const Ref<GameObject>& on, const Ref<GameObject>& off, bool isOff) {
    if (GameObject* picture = on.Get()) picture->SetActive(!isOff);
    if (GameObject* picture = off.Get()) picture->SetActive(isOff);
}

void SetPanel::PlayButton() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButAudioClick();
}

void SetPanel::OnSonnd() {
    // Before the switch: turning sound on is silent, turning it off still clicks.
    PlayButton();
    // A stored 0 gives turnOff true and stores 1; a stored 1, or another nonzero value, gives
    // false and stores 0.
    bool turnOff = PlayeData::GetSonnd() == 0;
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->IsCloseAudio = turnOff;
    PlayeData::SetSonnd(turnOff ? 1 : 0);
    ShowSwitch(SonndON, SonndOFF, turnOff);
    // Called last, when the manager's flag and the stored value already hold the new state.
    if (audio) audio->BgAudioClick();
}

void SetPanel::OnShock() {
    PlayButton();
    bool turnOff = PlayeData::GetShock() == 0;
    if (GameManger* game = GameManger::Instance()) game->IsCloseShock = turnOff;
    PlayeData::SetShock(turnOff ? 1 : 0);
    ShowSwitch(VibrationON, VibrationOFF, turnOff);
}

void SetPanel::OnClose() {
    PlayButton();
    if (GameManger* game = GameManger::Instance()) game->CloseSkinPanel = true;
    // The home screen is raised before this one goes, and a missing registry or home object still
    // lets this screen close.
    if (UIManger* ui = UIManger::Instance())
        if (GameObject* home = ui->MainPanel.Get()) home->SetActive(true);
    GetGameObject().SetActive(false);
}

void SetPanel::call_privacy_agreement() {
    Ostrel::show_privacy_agreement();
}

void SetPanel::Describe(FieldVisitor& v) {
    v("SonndON", SonndON);
    v("SonndOFF", SonndOFF);
    v("VibrationON", VibrationON);
    v("VibrationOFF", VibrationOFF);
}

void SetPanel::DescribeMethods(MethodTable& table) {
    table.Add("OnSonnd", &SetPanel::OnSonnd);
    table.Add("OnShock", &SetPanel::OnShock);
    table.Add("OnClose", &SetPanel::OnClose);
    table.Add("call_privacy_agreement", &SetPanel::call_privacy_agreement);
}
