#include "ads/AppNetwork.h"

#include "platform/app/Device.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(AppNetwork);

namespace {
constexpr const char* OfflineText = "当前没有网络！";
}

void AppNetwork::Awake() {
    // A panel left active in the scene would read as already showing, and Show would return
    // without stopping time.
    if (_NoticePanel) _NoticePanel->SetActive(false);
}

void AppNetwork::Start() {
    InvokeRepeating("DeteNetwork", FirstCheckSeconds, CheckEverySeconds);
}

void AppNetwork::DeteNetwork() {
    if (!Device::NetworkReachable()) Show();
}

bool AppNetwork::NoticeShowing() const {
    return _NoticePanel && _NoticePanel->ActiveSelf();
}

void AppNetwork::Show() {
    if (!_NoticePanel) {
        // Pausing with nothing on screen would freeze the game with no way back.
        if (!_missingSaid)
            Log::Warning("AppNetwork on " + Name() + " has no _NoticePanel; assign one in the scene");
        _missingSaid = true;
        return;
    }
    if (_NoticePanel->ActiveSelf()) return;
    _NoticePanel->SetActive(true);
    _paused = true;
    Time::SetTimeScale(0);
}

void AppNetwork::Close() {
    if (NoticeShowing()) _NoticePanel->SetActive(false);
    Resume();
}

void AppNetwork::Resume() {
    if (!_paused) return;
    _paused = false;
    Time::SetTimeScale(1);
}

void AppNetwork::OnDisable() {
    // A watcher that goes away can no longer see the internet come back: the pause it
    // holds, and its notice, go with it.
    Close();
}

void AppNetwork::Update() {
    // A notice taken away while it showed leaves nothing on screen to explain the pause.
    if (_paused && !NoticeShowing()) Resume();
    if (Device::NetworkReachable()) {
        _offlineSaid = false;
        Close();
        return;
    }
    // Every offline frame goes to game.log; the console hears it once per offline spell.
    Log::Write(_offlineSaid ? LogLevel::Debug : LogLevel::Info, OfflineText);
    _offlineSaid = true;
}

void AppNetwork::Describe(FieldVisitor& v) {
    v("_NoticePanel", _NoticePanel);
}

void AppNetwork::DescribeMethods(MethodTable& table) {
    table.Add("DeteNetwork", &AppNetwork::DeteNetwork);
    table.Add("Show", &AppNetwork::Show);
    table.Add("Close", &AppNetwork::Close);
}
