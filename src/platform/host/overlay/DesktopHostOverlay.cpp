/*
 * Turns the calls recorded by the current DesktopHost into panels over the game. AfterRoutines
 * reads the record from _callsSeen onwards and passes each call to Handle, which matches its name
 * against _methods and opens or closes a panel; the video panel follows the host's pending overlay
 * instead. The panels hang under the canvas that Root makes on first need, and Close takes them
 * down.
 */
#include "platform/host/overlay/DesktopHostOverlay.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/host/Host.h"
#include "platform/host/overlay/HostCameraShake.h"
#include "platform/host/overlay/HostInterstitialPanel.h"
#include "platform/host/overlay/HostPrivacyPanel.h"
#include "platform/host/overlay/HostVideoPanel.h"
#include "platform/host/overlay/detail/OverlayUi.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr float BannerHeight = 170;
constexpr float UnreadableVibrationSeconds = 0.1f;

// The whole string must be a non-negative int: "250" gives 0.25 s, while "", "250ms", "-5" or an
// overflowing number gives the 0.1 s fallback.
float VibrationSeconds(const std::string& milliseconds) {
    int value = 0;
    const char* end = milliseconds.data() + milliseconds.size();
    auto [at, error] = std::from_chars(milliseconds.data(), end, value);
    if (error != std::errc() || at != end || value < 0) return UnreadableVibrationSeconds;
    return float(value) / 1000.0f;
}

// A panel that has been dismissed is inactive until it is gone at the end of the frame.
template <typename T>
T* Panel(const Ref<GameObject>& object) {
    GameObject* panel = object.Get();
    return panel && panel->ActiveInHierarchy() ? panel->GetComponent<T>() : nullptr;
}

}  // namespace

DesktopHostOverlay::DesktopHostOverlay() : _interstitialSeconds(HostInterstitialPanel::DefaultSeconds) {}

DesktopHostOverlay& DesktopHostOverlay::Current() {
    return Engine::Current().GetSystem<DesktopHostOverlay>();
}

void DesktopHostOverlay::SetShown(bool shown) {
    // Showing it twice must not move _callsSeen on, or calls not yet read would be skipped.
    if (shown == _shown) return;
    _shown = shown;
    // While the overlay is on screen the player ends a video with its Close button.
    if (auto* host = dynamic_cast<DesktopHost*>(Host::Current())) host->SetWaitForClose(shown);
    if (!shown) {
        for (Ref<GameObject>* panel : {&_video, &_interstitial, &_banner, &_privacy}) Close(*panel);
        return;
    }
    // Calls made before it was shown stay unseen.
    _host = dynamic_cast<const DesktopHost*>(Host::Current());
    // With 7 calls recorded so far, reading starts at number 7.
    _callsSeen = _host ? _host->Calls().Total() : 0;
}

GameObject& DesktopHostOverlay::Root() {
    if (_root) return *_root;
    GameObject& root = Engine::Current().GetScene().CreateObject("HostOverlay");
    root.DontDestroyOnLoad();
    root.AddComponent<Canvas>().sortingOrder = SortingOrder;
    _root = &root;
    return root;
}

// Destruction waits for the end of the frame, so the panel is deactivated first to vanish at once.
// The reset lets a replacement be stored in the same frame; an empty reference is fine.
void DesktopHostOverlay::Close(Ref<GameObject>& panel) {
    if (GameObject* object = panel.Get()) {
        object->SetActive(false);
        object->GetScene().Destroy(*object);
    }
    panel.Reset();
}

void DesktopHostOverlay::AfterRoutines() {
    auto* host = dynamic_cast<DesktopHost*>(Host::Current());
    if (!_shown || !host) return;
    const HostCallRecord& calls = host->Calls();
    // A call number means something only within one host's record, so a new host is read from its
    // oldest kept call.
    if (host != _host) {
        _host = host;
        _callsSeen = calls.FirstKept();
    }
    std::optional<HostOverlay> video = host->PendingOverlay();
    bool newVideo = false;
    // Calls cleared from the record, or pushed out of it, before this frame are not shown.
    for (uint64_t n = std::max(_callsSeen, calls.FirstKept()); n < calls.Total(); ++n) {
        // With _callsSeen 5, FirstKept 8 and Total 10, calls 8 and 9 are read.
        const HostCall& call = calls.Numbered(n);
        if (video && call.method == video->method) newVideo = true;
        Handle(call.method, call.args.empty() ? std::string() : call.args[0]);
    }
    _callsSeen = calls.Total();
    // A new video call replaces the panel that is up. Without one, a panel opens only if none
    // exists, so a running video isn't rebuilt every frame, and a video already pending when the
    // overlay is shown still gets its panel.
    if (video && (newVideo || !_video)) {
        Close(_video);
        _video =
            &HostVideoPanel::Open(Root().GetTransform(), HostOverlayTexts::For(_chinese)).GetGameObject();
    }
}

void DesktopHostOverlay::Handle(const std::string& method, const std::string& firstArgument) {
    // Unset names in _methods are empty, so a nameless call would otherwise match one of them.
    if (method.empty()) return;
    const HostOverlayTexts& texts = HostOverlayTexts::For(_chinese);
    if (method == _methods.interstitial) {
        // A repeated call starts a fresh panel with the full time.
        Close(_interstitial);
        _interstitial =
            &HostInterstitialPanel::Open(Root().GetTransform(), texts, _interstitialSeconds).GetGameObject();
    } else if (method == _methods.showBanner) {
        ShowBanner();
    } else if (method == _methods.hideBanner) {
        Close(_banner);
    } else if (method == _methods.vibrate) {
        HostCameraShake::ShakeMainCamera(VibrationSeconds(firstArgument));
    } else if (method == _methods.privacy && !Privacy()) {
        // Privacy() ignores a dismissed page, so one closed this frame can be reopened, while a
        // page still up keeps its scroll position.
        _privacy = &HostPrivacyPanel::Open(Root().GetTransform(), texts).GetGameObject();
    }
}

// The anchors span the parent's bottom edge, so a size delta of 0 across means full width.
void DesktopHostOverlay::ShowBanner() {
    if (_banner) return;
    using detail::OverlayUi;
    // Where an advertisement banner sits; it takes no taps, so the game's buttons under it
    // keep working on the desktop.
    RectTransform& strip = OverlayUi::Rect(Root().GetTransform(), "HostBanner", {0, 0}, {1, 0}, {0.5f, 0},
                                           {0, BannerHeight}, {0, 0});
    auto& image = strip.GetGameObject().AddComponent<Image>();
    image.color = {0.96f, 0.96f, 0.98f, 0.95f};
    image.raycastTarget = false;
    Text& label = OverlayUi::Label(strip.GetTransform(), "HostBannerLabel",
                                   HostOverlayTexts::For(_chinese).banner, 52, 0, BannerHeight);
    label.color = {0.25f, 0.28f, 0.35f, 1};
    _banner = &strip.GetGameObject();
}

HostVideoPanel* DesktopHostOverlay::Video() const {
    return Panel<HostVideoPanel>(_video);
}

HostInterstitialPanel* DesktopHostOverlay::Interstitial() const {
    return Panel<HostInterstitialPanel>(_interstitial);
}

HostPrivacyPanel* DesktopHostOverlay::Privacy() const {
    return Panel<HostPrivacyPanel>(_privacy);
}

bool DesktopHostOverlay::BannerShowing() const {
    GameObject* banner = _banner.Get();
    return banner && banner->ActiveInHierarchy();
}
