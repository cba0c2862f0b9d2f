/*
 * Spends keys on chests and keeps the caption and buttons in step with the count. Show stores the
 * action before it opens with the starting key. Each press that finds a key pays at once through
 * OpenChest, and the press that spends the last one brings the buttons up until KeysAdded hides
 * them again.
 */
#include "ads/RewardBox.h"

#include <string>

#include "ads/PanelButtons.h"
#include "ads/PlanManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/time/RoutineWaits.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(RewardBox);

void RewardBox::Show(RewardAction action) {
    _action = std::move(action);
    StartOpening(StartKeys);
    ShowKeys();
}

void RewardBox::ShowKeys() {
    if (Text* caption = _TextNum.Get()) caption->text = std::to_string(OpenNum);
}

void RewardBox::VisibleButton(bool visible) {
    for (const Ref<Button>* button : {&_ButtonBack, &_ButtonVideo1, &_ButtonVideo3})
        PanelButtons::SetActive(*button, visible);
    PlanManager* plan = PlanManager::Instance();
    // Once as many chests are open as GoldArr has entries, another key would have nothing to pay
    // for, so both video buttons stop responding.
    if (plan && OpenSum >= int(plan->GoldArr.size())) {
        PanelButtons::SetInteractable(_ButtonVideo1, false);
        PanelButtons::SetInteractable(_ButtonVideo3, false);
    }
}

Routine RewardBox::ShowDelog() {
    PanelButtons::SetActive(_delog, true);
    co_await WaitForSeconds(NoticeSeconds);
    PanelButtons::SetActive(_delog, false);
}

void RewardBox::OpenChest(int chest) {
    if (Opened(chest)) return;
    if (OpenNum <= 0) {
        StartRoutine(ShowDelog());
        return;
    }
    // The counts change before the action runs, so a callback that reads them finds this chest
    // already counted.
    OpenSum += 1;
    OpenNum -= 1;
    ShowKeys();
    int amount = Amount(chest);
    if (_action) _action(amount, Chest(chest) ? &Chest(chest)->GetGameObject() : nullptr);
    ShowOpened(chest);
    ShowKeys();
    if (OpenNum == 0) VisibleButton(true);
}

void RewardBox::KeysAdded() {
    ShowKeys();
    VisibleButton(false);
}
