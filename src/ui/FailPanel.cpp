/*
 * Runs each showing of the fail screen: OnEnable reports the stored level, refreshes the labels
 * and asks for the ads, Update keeps gold and price displays current, and OnClose goes home and
 * reloads. Awake and OnDestroy maintain the shared instance. The audio, plan and game managers are
 * optional here; a missing one just skips its step.
 */
#include "ui/FailPanel.h"

#include <string>

#include "ads/Ostrel.h"
#include "ads/PlanManager.h"
#include "core/AudioManager.h"
#include "core/GameManger.h"
#include "core/PlayeData.h"
#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(FailPanel);

FailPanel* FailPanel::Instance() {
    return dynamic_cast<FailPanel*>(_instance.GetObject());
}

void FailPanel::Awake() {
    // A second screen does not replace the first while that one lives, and OnDestroy clears the
    // reference only for its owner.
    if (!Instance()) _instance = this;
}

void FailPanel::OnDestroy() {
    if (Instance() == this) _instance = nullptr;
}

void FailPanel::OnEnable() {
    Ostrel::data_statistics("关卡" + std::to_string(PlayeData::GetLevel()), "失败", 1);
    ShowUpgradeLabels();
    ShowLanguageArt();
    PlanManager* plan = PlanManager::Instance();
    if (plan) plan->ShowChaping(false, nullptr, nullptr);
    if (AudioManager* audio = AudioManager::Instance()) audio->FailAudioClick();
    if (plan) plan->GetMoreAd(PlanManager::MORE_GameEnd, false, nullptr, nullptr);
}

void FailPanel::Update() {
    ShowGold();
    UpAdsGoldshow();
}

void FailPanel::OnClose() {
    // A second press in the same frame (or a call by name) must not load the level twice.
    if (!IsActiveAndEnabled()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayRestartAudioClick();
    ResetCamera();
    ShowHome();
    if (GameManger* game = GameManger::Instance()) {
        game->SetDie();
        game->LoadLevel();
    }
}

void FailPanel::DescribeMethods(MethodTable& table) {
    UpgradeScreen::DescribeMethods(table);
    table.Add("OnClose", &FailPanel::OnClose);
}
