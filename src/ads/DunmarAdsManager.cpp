/*
 * Sends the game's requests to the host as method names with text arguments, and takes the host's
 * answers through methods registered by name in DescribeMethods. Most requests pass through
 * CallAndroid, which first makes sure a bridge object exists to be answered. ShowVideo fills two
 * static action slots before it sends; the success and failure answers each empty one of them
 * through RunOnce. Instance, Awake and OnDestroy keep the shared reference on one bridge.
 */
#include "ads/DunmarAdsManager.h"

#include "ads/AdsStateDump.h"
#include "ads/HostProtocol.h"
#include "ads/Ostrel.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

REGISTER_COMPONENT(DunmarAdsManager);

DunmarAdsManager* DunmarAdsManager::Instance() {
    if (auto* live = dynamic_cast<DunmarAdsManager*>(_instance.GetObject())) return live;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    Scene& scene = engine->GetScene();
    if (auto* found = scene.FindObjectOfType<DunmarAdsManager>()) {
        _instance = found;
        return found;
    }
    GameObject& object = scene.CreateObject(HostProtocol::AnswerObject);
    auto& made = object.AddComponent<DunmarAdsManager>();
    object.DontDestroyOnLoad();
    _instance = made;  // also when Awake waits for a template under construction
    return &made;
}

void DunmarAdsManager::Awake() {
    // A bridge that already holds the reference keeps it; a second one waking later does not
    // displace it.
    if (!dynamic_cast<DunmarAdsManager*>(_instance.GetObject())) _instance = this;
    HostProtocol::ConfigureCurrentHost();
    AdsStateDump::Register();
}

void DunmarAdsManager::OnDestroy() {
    // Only the registered bridge clears the shared state, so destroying a spare one leaves a
    // pending video request intact.
    if (_instance.GetObject() != this) return;
    _instance = nullptr;
    // The actions belong to the objects of this game; an answer can no longer reach them.
    VideoCallBack = nullptr;
    VideoFail = nullptr;
}

void DunmarAdsManager::CallAndroid(const std::string& method, const std::vector<std::string>& param) {
    // Called for its side effect: the receiver must exist before the host can answer.
    Instance();
    HostProtocol::Send(method, param);
}

void DunmarAdsManager::ShowVideo(Action actionSuccess, Action failed) {
    Log::Info("视频...........");
    // Both slots are set before the call goes out, so an answer arriving during the send finds
    // this request's actions.
    VideoCallBack = std::move(actionSuccess);
    VideoFail = std::move(failed);
    CallAndroid(HostProtocol::VideoMethod, {});
}

void DunmarAdsManager::ShowChaPing() {
    Log::Info("插屏...........");
    Ostrel::data_statistics("插屏", "展示", 1);
    CallAndroid(HostProtocol::InterstitialMethod, {});
}

void DunmarAdsManager::ShowBanner(int num) {
    Log::Info("横幅展示..........." + std::to_string(num));
    CallAndroid(HostProtocol::ShowBannerMethod, {std::to_string(num)});
}

void DunmarAdsManager::CloseBanner(int num) {
    Log::Info("横幅关闭..........." + std::to_string(num));
    CallAndroid(HostProtocol::HideBannerMethod, {std::to_string(num)});
}

void DunmarAdsManager::OppoMoreGame() {
    CallAndroid("OppoMoreGame", {});
}

void DunmarAdsManager::OppoMoreGameButton() {
    OppoMoreGame();
}

void DunmarAdsManager::Quit() {
    CallAndroid("OutGame", {"1"});
}

void DunmarAdsManager::CreateVibrator(int times) {
    _vibrateArgs[0] = std::to_string(times);  // a short count fits the string's own buffer
    HostProtocol::Send(HostProtocol::VibrateMethod, _vibrateArgs);
}

void DunmarAdsManager::RunOnce(Action& slot) {
    Action action = std::move(slot);
    // A moved-from std::function has an unspecified state; this assignment is what guarantees an
    // empty slot.
    slot = nullptr;
    if (action) action();
}

void DunmarAdsManager::VideoRewardCallBack(const std::string&) {
    RunOnce(VideoCallBack);
}

void DunmarAdsManager::VideoRewardFail(const std::string&) {
    RunOnce(VideoFail);
}

void DunmarAdsManager::SendChannelInfo(const std::string& channel) {
    ChannelName = channel;
}

void DunmarAdsManager::DescribeMethods(MethodTable& table) {
    table.Add("VideoRewardCallBack", &DunmarAdsManager::VideoRewardCallBack);
    table.Add("VideoRewardFail", &DunmarAdsManager::VideoRewardFail);
    table.Add("SendChannelInfo", &DunmarAdsManager::SendChannelInfo);
    // The wrapper is registered because a static method's address is not a member pointer like the
    // others.
    table.Add("OppoMoreGame", &DunmarAdsManager::OppoMoreGameButton);
    table.Add("Quit", &DunmarAdsManager::Quit);
}
