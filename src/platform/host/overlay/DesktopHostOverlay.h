#pragma once
#include <cstdint>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

class DesktopHost;
class GameObject;
class HostVideoPanel;
class HostInterstitialPanel;
class HostPrivacyPanel;

// The host protocol's method names for what the desktop host shows besides the rewarded
// video (which is whatever DesktopHost plays). Names are the game's; an empty name shows
// nothing for that kind of call.
struct HostOverlayMethods {
    std::string interstitial;  // a full-screen advertisement
    std::string showBanner;    // the banner strip at the bottom
    std::string hideBanner;
    std::string vibrate;  // first argument: milliseconds (a camera shake that long)
    std::string privacy;  // the privacy page
};

// What the desktop host shows over the game in a window: the rewarded video's countdown
// (HostVideoPanel), interstitials (HostInterstitialPanel), the banner strip, the privacy
// page (HostPrivacyPanel) and vibration as a camera shake (HostCameraShake). Built from
// UI objects on one canvas of its own ("HostOverlay", sorting order SortingOrder, kept
// across scene loads), so they draw with the UI and play out headless in tests; the game
// never touches them. Each frame (after routines, so a call made in Update shows in the
// same frame) it reads the calls the current host received since the last look, when the
// host is a DesktopHost and the overlay is shown (the window front end shows it; headless
// runs leave it off and calls pass unseen).
class DesktopHostOverlay : public EngineSystem {
public:
    static constexpr int SortingOrder = 31000;

    DesktopHostOverlay();

    // The current engine's (made on first use).
    static DesktopHostOverlay& Current();

    void SetMethods(HostOverlayMethods methods) { _methods = std::move(methods); }
    const HostOverlayMethods& Methods() const { return _methods; }
    void SetShown(bool shown);
    bool Shown() const { return _shown; }
    void SetChinese(bool chinese) { _chinese = chinese; }
    void SetInterstitialSeconds(float seconds) { _interstitialSeconds = seconds; }

    void AfterRoutines() override;

    // What is up now (nullptr / false when nothing).
    HostVideoPanel* Video() const;
    HostInterstitialPanel* Interstitial() const;
    HostPrivacyPanel* Privacy() const;
    bool BannerShowing() const;

private:
    void Handle(const std::string& method, const std::string& firstArgument);
    void ShowBanner();
    GameObject& Root();
    static void Close(Ref<GameObject>& panel);

    HostOverlayMethods _methods;
    bool _shown = false;
    bool _chinese = false;
    float _interstitialSeconds;
    const DesktopHost* _host = nullptr;  // whose calls were read
    uint64_t _callsSeen = 0;             // the number of the next call to show
    Ref<GameObject> _root;
    Ref<GameObject> _video;
    Ref<GameObject> _interstitial;
    Ref<GameObject> _banner;
    Ref<GameObject> _privacy;
};
