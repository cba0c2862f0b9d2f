#pragma once
#include <string>
#include <vector>

// The names the host activity must know to answer the game: which scene object hears
// back, which call plays a rewarded video and with which callbacks, which call carries
// statistics (written to statistics.jsonl in the data folder when the app has one).
// Every call into the host goes through Send, which teaches a host (and the overlay that
// shows the desktop host's answers in a window) these names the
// first time it is used, so the host made by the application, or one a test swaps in,
// answers the bridge without knowing the game.
class HostProtocol {
public:
    static constexpr const char* AnswerObject = "DunmarAdsManager";
    static constexpr const char* VideoMethod = "ShowVideo";
    static constexpr const char* VideoSuccess = "VideoRewardCallBack";
    static constexpr const char* VideoFailure = "VideoRewardFail";
    static constexpr const char* StatisticsMethod = "data_statistics";
    static constexpr const char* StatisticsFile = "statistics.jsonl";
    // What the desktop host shows for the other calls (DesktopHostOverlay).
    static constexpr const char* InterstitialMethod = "ShowChaPing";
    static constexpr const char* ShowBannerMethod = "ShowBanner";
    static constexpr const char* HideBannerMethod = "VisableBanner";
    static constexpr const char* VibrateMethod = "createVibrator";
    static constexpr const char* PrivacyMethod = "show_privacy_agreement";

    // Calls `method` on the current host with the arguments in order (numbers in
    // decimal); without a host the call is logged and goes nowhere.
    static void Send(const std::string& method, const std::vector<std::string>& args);
    // Teaches the current host the names above, when it does not know them yet, and the
    // desktop host's overlay of the current engine, when the window front end made one.
    static void ConfigureCurrentHost();

private:
    static void ConfigureOverlay();
};
