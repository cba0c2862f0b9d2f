#pragma once
#include "platform/core/Behaviour.h"
#include "platform/host/overlay/HostOverlayTexts.h"

class Text;

// The simulated interstitial: a full-screen advertisement that closes itself after
// `seconds` of unscaled time, or at the first tap anywhere on it. It answers nothing (the
// host protocol has no answer for it). Objects: HostInterstitial (the panel and its
// button), HostInterstitialCountdown.
class HostInterstitialPanel : public Behaviour {
public:
    static constexpr float DefaultSeconds = 3;

    static HostInterstitialPanel& Open(Transform& parent, const HostOverlayTexts& texts, float seconds);

    void Update() override;
    void Dismiss();

private:
    const HostOverlayTexts* _texts = nullptr;
    Ref<Text> _countdown;
    double _endsAt = 0;  // unscaled time
};
