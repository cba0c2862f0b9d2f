/*
 * Each frame compares the store's count of trouble stretches with the last one told, and shows the
 * tip when they differ while saving fails.
 */
#include "ui/SaveTips.h"

#include "ads/PlanManager.h"
#include "core/GameManger.h"
#include "core/UIManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/store/Store.h"

REGISTER_COMPONENT(SaveTips);

void SaveTips::Update() {
    const Store* store = Store::Current();
    if (!store || store->Saves() || store->Stretches() == _told) return;
    // Under the loading screen the tip would come and go unseen.
    UIManger* ui = UIManger::Instance();
    if (ui && ui->LoadPanel && ui->LoadPanel->ActiveInHierarchy()) return;
    PlanManager* plan = PlanManager::Instance();
    if (!plan) return;
    // Noted only once a plan manager is there, so every earlier return leaves the tip to be tried
    // again next frame.
    _told = store->Stretches();
    plan->ShowTips(GameManger::isChineseVersionID == 1 ? CnText : EnText);
}
