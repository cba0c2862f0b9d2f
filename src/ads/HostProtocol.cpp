/*
 * Passes calls to the current host, first making sure that the host and the engine's overlay hold
 * the game's names. Each set-up checks a marker value and stops when it is already there, so Send
 * can ask for both before every call.
 */
#include "ads/HostProtocol.h"

#include "platform/app/AppSettings.h"
#include "platform/core/Engine.h"
#include "platform/host/Host.h"
#include "platform/host/overlay/DesktopHostOverlay.h"

void HostProtocol::ConfigureCurrentHost() {
    ConfigureOverlay();
    HostActivity* host = Host::Current();
    // The answer object marks a host that is already set up, so a host swapped in later is still
    // configured at its first call.
    if (!host || host->AnswerObject() == AnswerObject) return;
    host->SetAnswerObject(AnswerObject);
    host->SetAnswer(VideoMethod, VideoSuccess, VideoFailure);
    const AppSettings* settings = AppSettings::Current();
    std::string file = settings && !settings->dataDir.empty() ? settings->dataDir + "/" + StatisticsFile : "";
    host->SetStatistics(StatisticsMethod, file);
}

void HostProtocol::Send(const std::string& method, const std::vector<std::string>& args) {
    ConfigureCurrentHost();
    Host::Call(method, args);
}

void HostProtocol::ConfigureOverlay() {
    Engine* engine = Engine::CurrentOrNull();
    DesktopHostOverlay* overlay = engine ? engine->FindSystem<DesktopHostOverlay>() : nullptr;
    if (!overlay || overlay->Methods().interstitial == InterstitialMethod) return;
    overlay->SetMethods({.interstitial = InterstitialMethod,
                         .showBanner = ShowBannerMethod,
                         .hideBanner = HideBannerMethod,
                         .vibrate = VibrateMethod,
                         .privacy = PrivacyMethod});
}
