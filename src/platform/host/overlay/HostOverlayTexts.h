#pragma once
#include <string>

// Every word the desktop host's overlays show, in English and in Chinese.
struct HostOverlayTexts {
    std::string videoTitle;
    std::string videoCountdown;  // "{0}" is replaced by the whole seconds left
    std::string videoDone;
    std::string skip;
    std::string close;
    std::string interstitialTitle;
    std::string interstitialCountdown;  // "{0}" as above
    std::string tapToClose;
    std::string banner;
    std::string privacyTitle;
    std::string privacyBody;

    static const HostOverlayTexts& For(bool chinese);
    // `pattern` with "{0}" replaced by `number`.
    static std::string Fill(const std::string& pattern, int number);
};
