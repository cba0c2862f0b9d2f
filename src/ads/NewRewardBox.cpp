/*
 * Runs a chest panel where keys pay for the first chests and videos for later ones. Show stores
 * the reward and close actions and starts an opening; OpenChest then spends a key or, for a marked
 * chest, goes through VideoChest. Answers that come later, from a payout or a video, compare the
 * opening number they captured with the current one, so a late answer cannot act on a newer
 * opening.
 */
#include "ads/NewRewardBox.h"

#include "ads/PanelButtons.h"
#include "ads/PlanManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/time/RoutineWaits.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(NewRewardBox);

void NewRewardBox::Show(RewardAction action, Action close) {
    PlanManager* plan = PlanManager::Instance();
    // The close action runs at once here, so the caller goes on as if the panel had been shown and
    // closed.
    if (plan && plan->AdType == ADTYPE::Google) {
        if (close) close();
        return;
    }
    _action = std::move(action);
    _close = std::move(close);
    StartOpening(StartKeys);
}

void NewRewardBox::VisibleButton(bool visible) {
    if (!visible) {
        if (Text* caption = _TextNum.Get()) caption->GetGameObject().SetActive(false);
        for (const Ref<Button>* button : {&_ButtonBack, &_ButtonVideo1, &_ButtonVideo3})
            PanelButtons::SetActive(*button, false);
    } else {
        for (const Ref<Button>* button : {&_ButtonBack, &_ButtonVideo1, &_ButtonVideo3})
            if (*button && !(*button)->GetGameObject().ActiveSelf()) StartRoutine(ShowLater(*button));
    }
    PlanManager* plan = PlanManager::Instance();
    // With nine amounts in GoldArr, the ninth opened chest disables both buttons.
    if (plan && OpenSum >= int(plan->GoldArr.size())) {
        PanelButtons::SetInteractable(_ButtonVideo1, false);
        PanelButtons::SetInteractable(_ButtonVideo3, false);
    }
}

Routine NewRewardBox::ShowLater(Ref<Button> button) {
    PanelButtons::SetActive(button, false);
    co_await WaitForSeconds(ButtonDelay);
    if (Text* caption = _TextNum.Get()) caption->GetGameObject().SetActive(true);
    PanelButtons::SetActive(button, true);
}

Routine NewRewardBox::ShowDelog() {
    PanelButtons::SetActive(_delog, true);
    co_await WaitForSeconds(1.5f);
    PanelButtons::SetActive(_delog, false);
}

void NewRewardBox::OpenChest(int chest) {
    if (Opened(chest)) return;
    if (OpenNum > 0) {
        OpenSum += 1;
        OpenNum -= 1;
        PlanManager* plan = PlanManager::Instance();
        // The check sits in the key branch, so this request is made only when a key opens the
        // second chest.
        if (OpenSum == 2 && plan) plan->GetMoreAd(PlanManager::MORE_NewRewardBox, false, nullptr, nullptr);
        Ref<NewRewardBox> self = this;
        int opening = _opening;
        // The key count is read again when the payout ends, because keys added in the meantime
        // must keep the buttons hidden.
        PayChest(chest, [self, opening] {
            // The buttons belong to the opening whose chest this was.
            NewRewardBox* box = self.Get();
            if (box && box->_opening == opening && box->OpenNum == 0 && box->GetGameObject().ActiveSelf())
                box->VisibleButton(true);
        });
        ShowOpened(chest);
        if (OpenNum == 0) SetMarkers(true);
        return;
    }
    if (Marked(chest)) VideoChest(chest);
}

void NewRewardBox::VideoChest(int chest) {
    PanelButtons::Sound();
    AfterVideo([chest](NewRewardBox& box) {
        // The chest may have been opened while the video ran; it must not be counted or paid a
        // second time.
        if (box.Opened(chest)) return;
        box.OpenSum += 1;
        PlanManager* plan = PlanManager::Instance();
        if (plan && box.OpenSum >= int(plan->GoldArr.size())) {
            PanelButtons::SetInteractable(box._ButtonVideo1, false);
            PanelButtons::SetInteractable(box._ButtonVideo3, false);
        }
        box.PayChest(chest, nullptr);
        box.ShowOpened(chest);
    });
}

void NewRewardBox::KeysAdded() {
    VisibleButton(false);
    // Keys pay again from here, so the markers that send a chest to a video are taken off.
    if (OpenNum > 0) SetMarkers(false);
}

void NewRewardBox::AfterVideo(std::function<void(NewRewardBox&)> watched) {
    PlanManager* plan = PlanManager::Instance();
    if (!plan) return;
    Ref<NewRewardBox> self = this;
    int opening = _opening;
    plan->showVideo(
        [self, opening, watched = std::move(watched)] {
            NewRewardBox* box = self.Get();
            if (box && box->_opening == opening && box->GetGameObject().ActiveSelf()) watched(*box);
        },
        nullptr);
}

void NewRewardBox::Close() {
    GetGameObject().SetActive(false);
    // The action is moved out and the member cleared before the call, so it runs once, and a new
    // action stored by a Show inside it is not wiped.
    Action close = std::move(_close);
    _close = nullptr;
    if (close) close();
}
