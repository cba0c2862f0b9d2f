#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// The game's only road to the host activity, both ways. Its static operations call host
// methods by name; the host answers by message calls to the scene object
// "DunmarAdsManager" (VideoRewardCallBack, VideoRewardFail, SendChannelInfo).
//
//   DunmarAdsManager::ShowVideo([] { Credit(); }, nullptr);
//   DunmarAdsManager::Instance()->CreateVibrator(30);
//
// One pair of video slots serves the whole game: a new request overwrites both, and each
// answer runs its own slot's action once and empties that slot, so a repeated or late
// answer credits nothing twice.
class DunmarAdsManager : public Behaviour {
public:
    using Action = std::function<void()>;

    const std::string sdkVer = "v1.2.3";
    // The distribution channel the host reported; "debug" until it reports one.
    static inline std::string ChannelName = "debug";

    // The bridge: one found in the scene, else a new persistent object made now, so the
    // host's answers always find a receiver. Nullptr only without a running engine.
    static DunmarAdsManager* Instance();

    static void ShowVideo(Action actionSuccess, Action failed);
    static void ShowChaPing();  // an interstitial; the host never answers it
    static void ShowBanner(int num);
    static void CloseBanner(int num);
    static void OppoMoreGame();
    void Quit();
    void CreateVibrator(int times);

    // Called back by the host; the argument is ignored.
    void VideoRewardCallBack(const std::string& param);
    void VideoRewardFail(const std::string& param);
    void SendChannelInfo(const std::string& channel);

    // For the dump and tests: whether each slot holds an action.
    static bool HasVideoCallBack() { return static_cast<bool>(VideoCallBack); }
    static bool HasVideoFail() { return static_cast<bool>(VideoFail); }

    void Awake() override;
    void OnDestroy() override;
    void DescribeMethods(MethodTable& table) override;

private:
    void OppoMoreGameButton();  // the static one, for buttons that name it
    static void CallAndroid(const std::string& method, const std::vector<std::string>& param);
    // Empties the slot before running it: the action may ask for the next video.
    static void RunOnce(Action& slot);

    // Reused by every vibration: one on each board hit builds no argument list.
    std::vector<std::string> _vibrateArgs = std::vector<std::string>(1);

    static inline Ref<DunmarAdsManager> _instance;
    static inline Action VideoCallBack;
    static inline Action VideoFail;
};
