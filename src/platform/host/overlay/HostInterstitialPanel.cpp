/*
 * Builds a full-screen advertisement and counts it down on unscaled time. Open creates the objects
 * and fixes the end time, Update rewrites the seconds left, and a tap and the run-out both end in
 * Dismiss.
 */
#include "platform/host/overlay/HostInterstitialPanel.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/host/overlay/detail/OverlayUi.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr Color Backdrop{0.12f, 0.16f, 0.3f, 1};

double UnscaledNow() {
    const Clock* clock = Clock::Current();
    // Without a clock this reads 0 for the start and for now alike, so the countdown stands still
    // and only a tap closes the panel.
    return clock ? clock->UnscaledTime() : 0;
}

}  // namespace

HostInterstitialPanel& HostInterstitialPanel::Open(Transform& parent, const HostOverlayTexts& texts,
                                                   float seconds) {
    using detail::OverlayUi;
    Image& backdrop = OverlayUi::Cover(parent, "HostInterstitial", Backdrop, true);
    GameObject& object = backdrop.GetGameObject();
    auto& panel = object.AddComponent<HostInterstitialPanel>();
    // Only the address is kept, so the texts must outlive the panel; the tables from
    // HostOverlayTexts::For do.
    panel._texts = &texts;
    panel._endsAt = UnscaledNow() + seconds;
    auto& button = object.AddComponent<Button>();
    button.transition = Selectable::Transition::None;
    button.onClick.AddListener([&panel] { panel.Dismiss(); });
    Transform& root = object.GetTransform();
    OverlayUi::Label(root, "HostInterstitialTitle", texts.interstitialTitle, 96, 200, 160);
    panel._countdown = &OverlayUi::Label(root, "HostInterstitialCountdown", "", 56, 0, 100);
    OverlayUi::Label(root, "HostInterstitialHint", texts.tapToClose, 48, -600, 100);
    // Fills the empty countdown label before Open returns. With zero seconds it already dismisses
    // the panel.
    panel.Update();
    return panel;
}

void HostInterstitialPanel::Update() {
    double left = _endsAt - UnscaledNow();
    if (left <= 0) {
        Dismiss();
        return;
    }
    // Rounded up, so 2.1 s left shows 3, and 0 is not shown because that case returned above.
    _countdown->text = HostOverlayTexts::Fill(_texts->interstitialCountdown, int(std::ceil(left)));
}

void HostInterstitialPanel::Dismiss() {
    GetGameObject().SetActive(false);
    Destroy(GetGameObject());
}
