/*
 * Serves the reward features from one shared object: capped video grants, coin flights that end in
 * a reward, button display, captures and tips. Awake registers the instance, hides the panels and
 * asks for the remote caps, which GetMoreAd compares with counters kept in the store. A coin
 * flight is shared by _flights, its coins' callbacks and a deadline routine, and whichever of them
 * completes it first runs the reward.
 */
#include "ads/PlanManager.h"

#include <algorithm>
#include <climits>

#include "ads/AdsStateDump.h"
#include "ads/CaptureScreens.h"
#include "ads/Day7.h"
#include "ads/DunmarAdsManager.h"
#include "ads/Flop.h"
#include "ads/GameOnline.h"
#include "ads/NewRewardBox.h"
#include "ads/PlanBody.h"
#include "ads/QuickClick.h"
#include "ads/Roulette.h"
#include "ads/UIEnterExtend.h"
#include "platform/app/AppSettings.h"
#include "platform/app/Device.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/net/Http.h"
#include "platform/render/ScreenCapture.h"
#include "platform/resources/Resources.h"
#include "platform/store/Store.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/TipsUI.h"

REGISTER_COMPONENT(PlanManager);

namespace {

constexpr int CoinCount = 10;
// The longest a coin is on its way: the burst (at most 0.6 s), then the flight home.
constexpr float CoinBurstLongest = 0.6f;
constexpr float CoinHomeSeconds = 0.6f;
// 0.6 + 0.6 + 0.1 = 1.3 s, a little beyond the slowest coin, so the deadline matters only when
// some coin has not reported back.
constexpr float FlightDeadlineSeconds = CoinBurstLongest + CoinHomeSeconds + 0.1f;

bool ShowsAtOnce(ADTYPE type) {
    return type == ADTYPE::抖音 || type == ADTYPE::微信;
}

bool ShowsLate(ADTYPE type) {
    return type == ADTYPE::Google || type == ADTYPE::IOS国内;
}

// Id 3 gives "MOREAD3". Changing the format would lose the counts already stored.
std::string CounterKey(int id) {
    return PlanManager::CounterPrefix + std::to_string(id);
}

}  // namespace

std::string PlanManager::PlanHost() {
    const AppSettings* settings = AppSettings::Current();
    std::string host = settings ? settings->planHost : "";
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

PlanManager* PlanManager::Instance() {
    return dynamic_cast<PlanManager*>(_instance.GetObject());
}

void PlanManager::Awake() {
    _instance = this;
    if (!_rewardTypePairs.empty()) {
        // The flat list [1, 50, 2, 80] becomes {1, 50} and {2, 80}. The integer division drops an
        // unpaired last number.
        _RewardTypes.assign(_rewardTypePairs.size() / 2, {});
        for (size_t i = 0; i < _RewardTypes.size(); ++i)
            _RewardTypes[i] = {_rewardTypePairs[2 * i], _rewardTypePairs[2 * i + 1]};
    }
    if (PlanAPP_ID.empty()) PlanAPP_ID = Device::AppId();
    HidePanels();
    AdsStateDump::Register();
    std::string host = PlanHost();
    if (host.empty()) {
        Log::Info(
            "PlanManager: no plan host is set (--plan-host URL), so the caps stay as the scene has them");
        return;
    }
    URL = host + PlanPath;
    _planUrl = URL + UrlPathSegment(PlanAPP_ID) + PlanFile;
    StartRoutine(FetchPlan(_planUrl));
}

void PlanManager::OnDestroy() {
    // A flight owes its reward whether or not its coins land.
    std::vector<std::shared_ptr<CoinFlight>> flights = std::move(_flights);
    // The list was moved to a local first, so an action that starts another flight cannot change
    // the vector being walked.
    for (const std::shared_ptr<CoinFlight>& flight : flights) Complete(flight);
    // A later PlanManager may have registered itself in Awake; its registration must survive this
    // one's end.
    if (Instance() == this) _instance = nullptr;
}

void PlanManager::HidePanels() {
    Behaviour* panels[] = {_EnterExtend.Get(), _CaptureScreens.Get(), _RewardBox.Get(),  _Day7.Get(),
                           _Flop.Get(),        _Roulette.Get(),       _GameOnline.Get(), _QuickClick.Get()};
    for (Behaviour* panel : panels)
        if (panel) panel->GetGameObject().SetActive(false);
}

Routine PlanManager::FetchPlan(std::string url) {
    _fetchState = "waiting";
    HttpRequest request(url);
    request.maxBodyBytes = MaxPlanBytes;
    HttpResult result = co_await HttpGet(request);
    if (!result.ok) {
        _fetchState = "failed: " + result.error;
        Log::Info(" 连接错误：" + result.error);
        co_return;
    }
    Log::Info("Web=" + PlanBody::Printable(result.body));
    // Entries are overwritten in place: "3-5-x" sets the first two caps to 3 and 5 and leaves the
    // others alone.
    PlanBody::Outcome outcome = PlanBody::Apply(result.body, MoreAD);
    _fetchState = "received";
    if (!outcome.fault.empty())
        Log::Warning(Log::Str("the plan from ", url, " stops at ", outcome.fault, ": entries from ",
                              outcome.stored, " on keep their values"));
}

// Both actions are wrapped in a null test, so callers may pass nullptr for either.
void PlanManager::showVideo(Action _callback, Action actionFail) {
    Log::Info("Video+++");
    DunmarAdsManager::ShowVideo(
        [callback = std::move(_callback)] {
            if (callback) callback();
        },
        [fail = std::move(actionFail)] {
            if (fail) fail();
        });
}

// The two actions belong to the video alone: when the interstitial is shown instead, neither of
// them runs. With _only set, no grant is asked for or counted.
void PlanManager::ShowChaping(bool _only, Action _callback, Action actionFail) {
    if (_only || !GetMoreAd(MORE_Chaping, false, std::move(_callback), std::move(actionFail)))
        DunmarAdsManager::ShowChaPing();
}

// Takes one grant from the feature's cap and, unless _Get is set, plays the video itself. With a
// cap of 3 and 2 grants stored, it stores 3 and returns true; the next call returns false. A
// refusal drops both actions without running them.
bool PlanManager::GetMoreAd(int _id, bool _Get, Action _callback, Action actionFail) {
    if (_id < 0 || _id >= static_cast<int>(MoreAD.size())) return false;
    if (MoreAD[_id] < 1) return false;
    Store* store = Store::Current();
    if (!store) return false;  // nowhere to count grants: grant none rather than all
    std::string key = CounterKey(_id);
    if (!store->HasKey(key)) store->SetInt(key, 0);
    int granted = store->GetInt(key);
    if (granted >= MoreAD[_id]) return false;
    // The grant is counted before the video starts, whatever the video's outcome.
    store->SetInt(key, granted + 1);
    if (!_Get) showVideo(std::move(_callback), std::move(actionFail));
    return true;
}

void PlanManager::VisibleBanner(bool, int) {}

void PlanManager::VisibleNative(bool, int, GameObject*) {}

void PlanManager::ShareVideo(Action) {}

void PlanManager::SetCapture() {
    StartRoutine(CaptureAtEndOfFrame());
}

Routine PlanManager::CaptureAtEndOfFrame() {
    co_await WaitForEndOfFrame();
    screenShot = ScreenCapture::CaptureIntoTexture();
    // A capture reads the whole screen back: the log keeps count of them.
    Log::Debug("PlanManager: the screen is captured for sharing");
}

void PlanManager::AddButtonSoundListener(Action _action) {
    _ActionButtonSound = std::move(_action);
}

void PlanManager::ClikButtonSound() {
    if (_ActionButtonSound) _ActionButtonSound();
}

// Switches only the button's image, while DisplayButton switches the whole object.
void PlanManager::InitButtonImage(Button& _button) {
    Image* image = _button.GetGameObject().GetComponent<Image>();
    if (!image) return;
    if (ShowsAtOnce(AdType)) image->SetEnabled(true);
    if (ShowsLate(AdType)) image->SetEnabled(false);
}

void PlanManager::DisplayButton(Button& _button) {
    if (ShowsAtOnce(AdType)) _button.GetGameObject().SetActive(true);
    if (ShowsLate(AdType)) StartRoutine(ButtonVisible(_button, 2));
}

// Holds a Ref because the button may be destroyed during the wait, which is why it is tested again
// afterwards.
Routine PlanManager::ButtonVisible(Ref<Button> _button, float _DisplaySleep) {
    if (!_button) co_return;
    _button->GetGameObject().SetActive(false);
    co_await WaitForSeconds(_DisplaySleep);
    if (_button) _button->GetGameObject().SetActive(true);
}

void PlanManager::CreateEffectGold(GameObject* _starTran, Action _action, int gold) {
    // Without a start, a target or a template no flight is recorded, and the reward runs right
    // away.
    if (!_endTran || !_starTran || !_CoinTemplate) {
        if (_action) _action();
        return;
    }
    // Complete is static and cannot reach _flights, so finished flights stay listed until this
    // sweep; LandedGold and FlightsUnderWay skip them by their done flag.
    std::erase_if(_flights, [](const std::shared_ptr<CoinFlight>& flight) { return flight->done; });
    auto flight = std::make_shared<CoinFlight>();
    flight->gold = gold;
    flight->action = std::move(_action);
    _flights.push_back(flight);
    Transform& start = _starTran->GetTransform();
    for (int i = 0; i < CoinCount; ++i)
        if (!FlyCoin(start, flight)) Land(flight);  // a coin that cannot be made counts as come
    // If none of the ten coins could be made, the flight has already completed and needs no
    // deadline.
    if (!flight->done) StartRoutine(FlightDeadline(flight));
}

// Takes the pointer by value, which keeps the flight alive through the wait even after it has left
// _flights.
Routine PlanManager::FlightDeadline(std::shared_ptr<CoinFlight> flight) {
    co_await WaitForSeconds(FlightDeadlineSeconds);
    Complete(flight);
}

void PlanManager::Land(const std::shared_ptr<CoinFlight>& flight) {
    // Coins that arrive after the deadline has completed the flight are ignored.
    if (flight->done) return;
    if (++flight->landed >= CoinCount) Complete(flight);
}

void PlanManager::Complete(const std::shared_ptr<CoinFlight>& flight) {
    if (flight->done) return;
    // Marked done, with the action moved out, before the call: if the action leads back here for
    // the same flight, it finds nothing left to run.
    flight->done = true;
    Action action = std::move(flight->action);
    if (action) action();
}

int PlanManager::LandedGold() const {
    long long landed = 0;
    // A flight of 200 gold with 3 of 10 coins landed adds 200 * 3 / 10 = 60. The product is
    // computed in long long so that a large amount cannot overflow, and a finished flight adds
    // nothing because its action has taken over.
    for (const std::shared_ptr<CoinFlight>& flight : _flights)
        if (!flight->done) landed += (long long)flight->gold * flight->landed / CoinCount;
    return int(std::min<long long>(landed, INT_MAX));
}

int PlanManager::FlightsUnderWay() const {
    return int(std::count_if(_flights.begin(), _flights.end(),
                             [](const std::shared_ptr<CoinFlight>& flight) { return !flight->done; }));
}

bool PlanManager::FlyCoin(Transform& start, const std::shared_ptr<CoinFlight>& flight) {
    GameObject* coin = Instantiate(_CoinTemplate, start.Position(), Quat::Identity());
    if (!coin) return false;
    Transform& place = coin->GetTransform();
    // Parenting to _endTran comes before any position is read, so the burst is worked out in the
    // target's space and the flight home can simply aim at local zero.
    place.SetParent(_endTran.Get(), true);
    Random& random = Engine::Current().GetRandom();
    // Draws run from 0 to 9, so each sign is equally likely. From x = 30, a negative sign and a
    // distance of 100 put the burst at x = -70.
    float xSign = random.Range(0, 10) < 5 ? -1.f : 1.f;
    float ySign = random.Range(0, 10) < 5 ? -1.f : 1.f;
    float xDistance = static_cast<float>(random.Range(25, 160));
    float yDistance = static_cast<float>(random.Range(25, 160));
    Vector2 anchored{place.LocalPosition().x, place.LocalPosition().y};
    if (auto* rect = coin->GetComponent<RectTransform>()) anchored = rect->AnchoredPosition();
    Vector3 burst{anchored.x + xSign * xDistance, anchored.y + ySign * yDistance, 0};
    Sequence::Create()
        .Append(Tween::LocalMove(place, burst, random.Range(0.2f, CoinBurstLongest)))
        .Append(Tween::LocalMove(place, Vector3{0, 0, 0}, CoinHomeSeconds))
        .AppendCallback([coinRef = Ref<GameObject>(coin), flight] {
            // The coin may already be gone when this runs, but its landing still has to count.
            if (coinRef) Destroy(*coinRef);
            Land(flight);
        });
    return true;
}

void PlanManager::ShowTips(const std::string& _str) {
    GameObject* tips = Instantiate(_TipsTrans);
    if (!tips) return;
    if (TipsUI* ui = tips->GetComponent<TipsUI>()) ui->Show(_str);
    // Its local size is in canvas units: keeping its world size under a scaled canvas
    // drew it twice as large as the screen in a half-size window.
    if (_Canvas) tips->GetTransform().SetParent(&_Canvas->GetGameObject().GetTransform(), false);
    // Set after the parenting, since a local position is measured from the parent.
    tips->GetTransform().SetLocalPosition(Vector3{0, 0, 0});
}

void PlanManager::Describe(FieldVisitor& v) {
    // Fields are read and written while they are visited, so the enum goes through its
    // number (an int view of the enum itself would break the aliasing rules).
    int adType = static_cast<int>(AdType);
    v("AdType", adType);
    AdType = static_cast<ADTYPE>(adType);
    v("PlanAPP_ID", PlanAPP_ID);
    v("_CoinTemplate", _CoinTemplate);
    v("_endTran", _endTran);
    v("_Canvas", _Canvas);
    v("_TipsTrans", _TipsTrans);
    v("_EnterExtend", _EnterExtend);
    v("_CaptureScreens", _CaptureScreens);
    v("_RewardBox", _RewardBox);
    v("GoldArr", GoldArr);
    v("_Day7", _Day7);
    // Loads the flat pairs rather than the public _RewardTypes. Awake unpacks them, so they must
    // be read before it runs.
    v("_RewardTypes", _rewardTypePairs);
    v("_Flop", _Flop);
    v("_FlopGoldArr", _FlopGoldArr);
    v("_Roulette", _Roulette);
    v("_RewardData", _RewardData);
    v("CustomLuck", CustomLuck);
    v("_GameOnline", _GameOnline);
    v("_StarReward", _StarReward);
    v("_AddReward", _AddReward);
    v("_AddTime", _AddTime);
    v("_QuickClick", _QuickClick);
    v("_QClickReward", _QClickReward);
    v("MoreAD", MoreAD);
}
