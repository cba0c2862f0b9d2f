/*
 * Shows the simulated video and gives its outcome to the desktop host. The panel keeps no time of
 * its own: Update reads the seconds left from the host's pending overlay, and once they run out or
 * nothing is pending it swaps Skip for Close. Either button answers the host through CloseOverlay
 * and then dismisses the panel.
 */
#include "platform/host/overlay/HostVideoPanel.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/host/Host.h"
#include "platform/host/overlay/detail/OverlayUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRef.h"
#include "platform/ui/Text.h"

namespace {

constexpr Color Backdrop{0.05f, 0.05f, 0.08f, 1};
constexpr Color SkipColor{0.45f, 0.45f, 0.5f, 1};
constexpr Color CloseColor{0.2f, 0.7f, 0.35f, 1};
constexpr Vector2 ButtonSize{420, 150};

}  // namespace

HostVideoPanel& HostVideoPanel::Open(Transform& parent, const HostOverlayTexts& texts) {
    Image& backdrop = detail::OverlayUi::Cover(parent, "HostVideo", Backdrop, true);
    auto& panel = backdrop.GetGameObject().AddComponent<HostVideoPanel>();
    panel.Build(texts);
    return panel;
}

void HostVideoPanel::Build(const HostOverlayTexts& texts) {
    using detail::OverlayUi;
    // Update reads the texts later through this pointer, so they must outlive the panel.
    _texts = &texts;
    Transform& root = GetTransform();
    OverlayUi::Label(root, "HostVideoTitle", texts.videoTitle, 72, 520, 120);
    RectTransform& play = OverlayUi::Rect(root, "HostVideoPlay", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                          {260, 260}, {0, 120});
    auto& mark = play.GetGameObject().AddComponent<Image>();
    mark.sprite = SpriteRef::Load("triangle");  // points right: a play mark
    mark.color = {1, 1, 1, 0.85f};
    mark.raycastTarget = false;
    RectTransform& track = OverlayUi::Rect(root, "HostVideoTrack", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {760, 24}, {0, -160});
    auto& trackImage = track.GetGameObject().AddComponent<Image>();
    trackImage.color = {1, 1, 1, 0.2f};
    trackImage.raycastTarget = false;
    // Same size and place as the track, and created after it so that the fill is drawn on top.
    RectTransform& bar = OverlayUi::Rect(root, "HostVideoProgress", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                         {760, 24}, {0, -160});
    auto& progress = bar.GetGameObject().AddComponent<Image>();
    progress.type = Image::Type::Filled;
    progress.fillMethod = Image::FillMethod::Horizontal;
    progress.SetFillAmount(0);
    progress.color = {1, 0.8f, 0.2f, 1};
    progress.raycastTarget = false;
    _progress = &progress;
    _countdown = &OverlayUi::Label(root, "HostVideoCountdown", "", 56, -260, 100);
    Button& skip = OverlayUi::MakeButton(root, "HostVideoSkip", texts.skip, SkipColor, ButtonSize, {0, 260});
    skip.onClick.AddListener([this] { Skip(); });
    _skip = &skip.GetGameObject();
    // Takes the same spot as Skip, so it starts hidden; Update makes sure that only one of the two
    // is active.
    Button& close =
        OverlayUi::MakeButton(root, "HostVideoClose", texts.close, CloseColor, ButtonSize, {0, 260});
    close.onClick.AddListener([this] { Close(); });
    _close = &close.GetGameObject();
    _close->SetActive(false);
    // Shows the right countdown from the start. It must follow the lines above, since Update uses
    // the label, the bar and both buttons.
    Update();
}

DesktopHost* HostVideoPanel::Host() {
    // The leading :: is needed because this method's name hides the class Host. The result is null
    // when there is no current host or it is of another kind, and callers check for that.
    return dynamic_cast<DesktopHost*>(::Host::Current());
}

void HostVideoPanel::Update() {
    // Finishing is final: a new countdown in the host does not bring this panel back to Skip.
    if (_finished) return;
    DesktopHost* host = Host();
    std::optional<HostOverlay> showing = host ? host->PendingOverlay() : std::nullopt;
    if (showing && showing->secondsLeft > 0) {
        // Keeps the division below valid when the video's length is 0.
        float total = std::max(host->VideoSeconds(), 0.001f);
        _countdown->text =
            HostOverlayTexts::Fill(_texts->videoCountdown, int(std::ceil(showing->secondsLeft)));
        // With 2.5 s left of 10 the bar is filled to 0.75, while the label, rounded up, shows 3.
        _progress->SetFillAmount(1 - showing->secondsLeft / total);
        return;
    }
    // The countdown ran out (the host now waits for Close), or the host answered.
    _finished = true;
    _countdown->text = _texts->videoDone;
    _progress->SetFillAmount(1);
    _skip->SetActive(false);
    _close->SetActive(true);
}

void HostVideoPanel::Skip() {
    // Without a desktop host there is nobody to answer, but the panel still goes away.
    if (DesktopHost* host = Host()) host->CloseOverlay(false);
    Dismiss();
}

void HostVideoPanel::Close() {
    // The host waits for the player while the overlay is shown: this is the success answer.
    if (DesktopHost* host = Host()) host->CloseOverlay(true);
    Dismiss();
}

void HostVideoPanel::Dismiss() {
    GetGameObject().SetActive(false);  // out of the pointer's way at once
    Destroy(GetGameObject());
}
