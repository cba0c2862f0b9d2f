#pragma once
// The desktop host's overlays, at a glance. The window front end makes and shows them; the
// game names its protocol's methods (its host bridge does so with the first call it sends;
// the rewarded video is whatever DesktopHost answers with a countdown):
//
//   DesktopHostOverlay::Current().SetMethods({.interstitial = "ShowAd", .showBanner = "Banner",
//       .hideBanner = "HideBanner", .vibrate = "Vibrate", .privacy = "ShowPrivacy"});
//   DesktopHostOverlay::Current().SetShown(true);  SetChinese(Device::IsChinese());
//
// All on one persistent canvas "HostOverlay" (sorting order 31000), so automation finds
// them by name (`click HostVideoSkip`):
//   HostVideoPanel         "HostVideo": countdown of DesktopHost::VideoSeconds, "HostVideoSkip"
//                          (failure) while it runs, "HostVideoClose" (success) after it.
//   HostInterstitialPanel  "HostInterstitial": closes after 3 s of unscaled time or on a tap.
//   banner                 "HostBanner": a strip at the bottom; takes no taps.
//   HostPrivacyPanel       "HostPrivacy": text scrolled by dragging, "HostPrivacyClose".
//   HostCameraShake        vibration (first argument in ms): the main camera's local
//                          position trembles that long, then is back where the game put it.
//   HostOverlayTexts       every word, English and Chinese.
#include "platform/host/overlay/DesktopHostOverlay.h"
#include "platform/host/overlay/HostCameraShake.h"
#include "platform/host/overlay/HostInterstitialPanel.h"
#include "platform/host/overlay/HostOverlayTexts.h"
#include "platform/host/overlay/HostPrivacyPanel.h"
#include "platform/host/overlay/HostVideoPanel.h"
