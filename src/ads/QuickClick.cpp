/*
 * Runs a bar that taps fill and time empties, and pays one reward when it is full. Show resets the
 * state and binds the button to Tap; Update lowers the fill each frame; Tap raises it and, at one
 * point in a streak, may also ask for a video. The full bar and the video's answer both end in
 * Pay, where _paid lets only the first through. The fill lives in the image itself, so without
 * _Image it reads as zero.
 */
#include "ads/QuickClick.h"

#include <algorithm>

#include "ads/PanelButtons.h"
#include "ads/PlanManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(QuickClick);

void QuickClick::Show(RewardAction action) {
    PlanManager* plan = PlanManager::Instance();
    if (plan && plan->AdType == ADTYPE::Google) return;
    get = plan && plan->GetMoreAd(PlanManager::MORE_QuickClick, true, nullptr, nullptr);
    PanelButtons::SetActive(_videoIcon, get);
    GetGameObject().SetActive(true);
    SetFill(0);
    mNum = 0;
    _paid = false;
    _action = std::move(action);
    Ref<QuickClick> self = this;
    PanelButtons::Bind(_ButtonClick, [self] {
        if (QuickClick* quick = self.Get()) quick->Tap();
    });
}

float QuickClick::Fill() const {
    return _Image ? _Image->FillAmount() : 0;
}

void QuickClick::SetFill(float fill) {
    if (Image* bar = _Image.Get()) {
        bar->type = Image::Type::Filled;
        bar->SetFillAmount(fill);
    }
}

void QuickClick::Update() {
    float fill = Fill();
    if (fill >= 1) return;
    // One tap's 0.2 drains away in a quarter of a second, so tapping slower than four times a
    // second lets the bar empty and the streak start over.
    SetFill(std::max(0.f, fill - DrainPerSecond * Time::DeltaTime()));
}

void QuickClick::Tap() {
    if (_paid) return;
    float fill = Fill();
    PlanManager* plan = PlanManager::Instance();
    if (fill <= 0) {
        mNum = 0;
    } else {
        mNum += 1;
        bool videoFlavour = plan && (plan->AdType == ADTYPE::抖音 || plan->AdType == ADTYPE::微信);
        // Testing for equality asks once per streak: the first four taps leave mNum at 0, 1, 2 and
        // 3, and later ones pass it.
        if (videoFlavour && mNum == VideoTap && get) {
            Ref<QuickClick> self = this;
            auto either = [self] {
                if (QuickClick* quick = self.Get()) quick->Pay();
            };
            // The bar stays while the video plays; taps meanwhile may fill it, and
            // whichever comes first pays.
            plan->showVideo(either, either);
        }
    }
    fill += FillPerTap;
    if (fill >= 1) {
        fill = 1;
        SetFill(fill);
        Pay();
        return;
    }
    SetFill(fill);
}

void QuickClick::Pay() {
    // The video's answer, the tap that filled the bar: whichever comes first pays.
    if (_paid) return;
    _paid = true;
    GameObject* origin = _ButtonClick ? &_ButtonClick->GetGameObject() : nullptr;
    GetGameObject().SetActive(false);
    PlanManager* plan = PlanManager::Instance();
    int reward = plan ? plan->_QClickReward : 0;
    // The action is copied, so a later Show that replaces _action cannot redirect a reward whose
    // effect is still running.
    auto credit = [action = _action, reward] {
        if (action) action(reward);
    };
    if (plan)
        plan->CreateEffectGold(origin, credit, reward);
    else
        credit();
}

void QuickClick::Describe(FieldVisitor& v) {
    v("_Image", _Image);
    v("_ButtonClick", _ButtonClick);
    v("_videoIcon", _videoIcon);
    v("mNum", mNum);
}
