/*
 * Shows an offer that the player can decline or take by watching a video. Show fills the panel and
 * lets setToggleState lay out the two buttons according to the tick box. Decline runs _enter, a
 * watched video runs _ad, and both switch the panel off first, with OnDisable taking down the
 * banner and native ad that Show raised. The count in _showing ties each video answer to the
 * showing that asked for it.
 */
#include "ads/UIEnterExtend.h"

#include "ads/PanelButtons.h"
#include "ads/PlanManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "ui/TextureView.h"

REGISTER_COMPONENT(UIEnterExtend);

// The two places are recorded before setToggleState first moves the buttons; read any later, they
// could already be swapped or centred.
void UIEnterExtend::Awake() {
    if (_ButtonBack) leftVec = _ButtonBack->GetGameObject().GetTransform().LocalPosition();
    if (_ButtonVideo) rightVec = _ButtonVideo->GetGameObject().GetTransform().LocalPosition();
}

void UIEnterExtend::Show(std::shared_ptr<const Texture> texture, Action enter, Action ad) {
    PlanManager* plan = PlanManager::Instance();
    if (plan) plan->VisibleBanner(true, 1), plan->VisibleNative(true, 1, nullptr);
    GetGameObject().SetActive(true);
    if (TextureView* view = _PictureView.Get()) view->SetTexture(std::move(texture));
    _enter = std::move(enter);
    _ad = std::move(ad);
    ++_showing;
    bool ticked = plan && plan->GetMoreAd(PlanManager::MORE_EnterExtend, true, nullptr, nullptr);
    Ref<UIEnterExtend> self = this;
    if (Toggle* box = _Toggles.Get()) {
        box->GetGameObject().SetActive(true);
        // Set without notifying, so a listener left from an earlier showing does not run; the
        // direct call to setToggleState below lays the panel out once instead.
        box->SetIsOnWithoutNotify(ticked);
        box->onValueChanged.RemoveAllListeners();
        box->onValueChanged.AddListener([self](bool) {
            if (UIEnterExtend* offer = self.Get()) offer->setToggleState();
        });
    }
    setToggleState();
    SetClickable(true);
    PanelButtons::Bind(_ButtonBack, [self] {
        if (UIEnterExtend* offer = self.Get()) offer->Decline();
    });
    PanelButtons::Bind(_ButtonVideo, [self] {
        if (UIEnterExtend* offer = self.Get()) offer->Watch();
    });
}

void UIEnterExtend::setToggleState() {
    Button* back = _ButtonBack.Get();
    Button* video = _ButtonVideo.Get();
    // Ticked, the video button stands alone in the middle: x becomes 0 and its height is kept.
    if (Ticked()) {
        if (back) back->GetGameObject().SetActive(false);
        if (video) {
            Transform& at = video->GetGameObject().GetTransform();
            at.SetLocalPosition({0, at.LocalPosition().y, 0});
        }
        return;
    }
    // Unticked, the box goes: it cannot be ticked again in this showing.
    if (Toggle* box = _Toggles.Get()) box->GetGameObject().SetActive(false);
    if (back) back->GetGameObject().SetActive(true);
    // The draw gives 0 to 9, and 5 to 9 put the back button on the left, so each arrangement comes
    // up half the time.
    bool backLeft = Engine::Current().GetRandom().Range(0, 10) > 4;
    if (back) back->GetGameObject().GetTransform().SetLocalPosition(backLeft ? leftVec : rightVec);
    if (video) video->GetGameObject().GetTransform().SetLocalPosition(backLeft ? rightVec : leftVec);
}

void UIEnterExtend::SetClickable(bool clickable) {
    PanelButtons::SetInteractable(_ButtonBack, clickable);
    PanelButtons::SetInteractable(_ButtonVideo, clickable);
}

void UIEnterExtend::Decline() {
    GetGameObject().SetActive(false);
    // A copy is called because the action may open this panel again, and Show would then replace
    // _enter while it was still running.
    if (Action enter = _enter) enter();
}

void UIEnterExtend::Watch() {
    PlanManager* plan = PlanManager::Instance();
    if (!plan) return;
    // The buttons stay usable while the video runs: a host that never answers would
    // otherwise leave the player no way on. The host's video covers the panel meanwhile;
    // a second ask replaces the first (the bridge keeps one answer), and an answer after
    // a decline belongs to a showing that is over.
    Ref<UIEnterExtend> self = this;
    int showing = _showing;
    // Gives the panel only if it still exists, is in the same showing and is still up. If showing
    // 1 is declined and showing 2 opened, an answer to the first finds _showing at 2 and is
    // dropped.
    auto live = [self, showing]() -> UIEnterExtend* {
        UIEnterExtend* offer = self.Get();
        return offer && offer->_showing == showing && offer->GetGameObject().ActiveSelf() ? offer : nullptr;
    };
    plan->showVideo(
        [live] {
            UIEnterExtend* offer = live();
            if (!offer) return;
            offer->GetGameObject().SetActive(false);
            if (Action ad = offer->_ad) ad();
        },
        [live] {
            UIEnterExtend* offer = live();
            if (!offer) return;
            offer->SetClickable(true);
            // After a failed video a ticked box would leave the video button as the only choice.
            // Clearing it brings the back button into view, so the player can still decline.
            if (offer->Ticked()) {
                offer->_Toggles->SetIsOnWithoutNotify(false);
                offer->setToggleState();
            }
        });
}

void UIEnterExtend::OnDisable() {
    if (PlanManager* plan = PlanManager::Instance())
        plan->VisibleBanner(false, 1), plan->VisibleNative(false, 1, nullptr);
}

void UIEnterExtend::Describe(FieldVisitor& v) {
    v("_ButtonBack", _ButtonBack);
    v("_ButtonVideo", _ButtonVideo);
    v("_PictureView", _PictureView);
    v("_Toggles", _Toggles);
}
