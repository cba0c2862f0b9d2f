#include "crowd/AutoPilot.h"

#include <algorithm>
#include <cmath>

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "core/RunStarter.h"
#include "core/UIManger.h"
#include "crowd/PlayerPos.h"
#include "crowd/SpendingPolicy.h"
#include "crowd/TrackAhead.h"
#include "platform/app/AppSettings.h"
#include "platform/app/StateDump.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiAutomation.h"
#include "ui/FailPanel.h"
#include "ui/WinPanel.h"

REGISTER_COMPONENT(AutoPilot);

namespace {

constexpr float CloseEnough = 0.2f;  // across the track, in world units
constexpr float PixelsPerUnit = 4;   // a drag of this many pixels a 60 Hz frame per unit still to go
constexpr float MaxPixelsPerFrame = 30;
constexpr float MinPixelsPerFrame = 2;
constexpr float CrowdWaitWarning = 5;  // seconds
// Summed frame times land a hair off a whole 60 Hz frame; this much of one still counts.
constexpr float TickTolerance = 1e-3f;
// The video rewards the videos plan takes, as the run records name them.
constexpr const char* FiveMore = "five more";
constexpr const char* WinVideo = "win video";
// What closes a panel that may open over the home and end screens, in the order tried: first
// what dismisses it, then (a panel that cannot be dismissed, or a plan that takes the gifts)
// what takes its plain reward: the sign-in's, a card of the flop, the chests the keys open.
constexpr const char* Dismissers[] = {"ButtonClose", "ButtonTomorrow", "FlopNext",       "BoxBack",
                                      "ExtendBack",  "ShareBack",      "ExhibitionClose"};
constexpr const char* Takers[] = {"ButtonGet", "FlopCard0", "FlopCard1", "Chest0", "Chest1", "Chest2",
                                  "Chest3",    "Chest4",    "Chest5",    "Chest6", "Chest7", "Chest8"};

float DragThreshold() {
    return Engine::Current().GetSystem<EventSystem>().pixelDragThreshold;
}

bool Showing(const Ref<GameObject> UIManger::*panel) {
    const UIManger* ui = UIManger::Instance();
    return ui && (ui->*panel) && (ui->*panel)->ActiveInHierarchy();
}

// A control of that name shows and takes taps (a turned card is shown but no longer does).
bool Usable(const char* name) {
    const GameObject* found = GameObject::Find(name);
    if (!found || !found->ActiveInHierarchy()) return false;
    const Selectable* control = found->GetComponent<Selectable>();
    return !control || control->IsInteractable();
}

bool Shown(const Ref<GameObject>& part) {
    return part && part->ActiveInHierarchy();
}

// The win screen's button a player presses next: close a new-skin window, take the plain
// collect once the bar has filled, or go on from step one; empty while the bar fills.
std::string WinButton(const WinPanel& win) {
    if (Shown(win.AmsLock)) return "AmsLockCloseBut";
    if (Shown(win.bottom)) return "GetGoldBut";
    if (Shown(win.OneObj)) return "NextBut";
    return {};
}

}  // namespace

bool AutoPilot::Wanted() {
    const AppSettings* settings = AppSettings::Current();
    return settings && settings->autoplay;
}

void AutoPilot::Awake() {
    if (!Wanted()) return;
    std::string error;
    _plan = AutoplayPlan::Parse(AppSettings::Current()->autoplayPlan, error);
    if (!error.empty()) Log::Error("AutoPilot: " + error);
    Ref<AutoPilot> self(this);
    StateDump::AddSection("autoplay", [self] {
        const AutoPilot* pilot = self.Get();
        return pilot ? pilot->_log.Json() : nlohmann::json::array();
    });
    StateDump::AddSection("camera", [self] {
        const AutoPilot* pilot = self.Get();
        return pilot ? pilot->_camera.Report() : nlohmann::json(nullptr);
    });
    StartRoutine(WatchCamera());
}

void AutoPilot::OnDestroy() {
    if (!Wanted()) return;
    StateDump::RemoveSection("autoplay");
    StateDump::RemoveSection("camera");
}

bool AutoPilot::RunUnderWay() {
    const GameManger* game = GameManger::Instance();
    const LevelManger* level = LevelManger::Instance();
    return game && game->IsGamePlay && !game->IsFail && !game->IsWin && level && !level->PlayerIsEnd;
}

// After the frame is drawn, so it sees the camera and the leader as the picture shows them.
Routine AutoPilot::WatchCamera() {
    for (;;) {
        co_await WaitForEndOfFrame();
        const GameManger* game = GameManger::Instance();
        _camera.Frame(Time::DeltaTime(), RunUnderWay(), game ? game->LoadedLevelNumber() : 0);
    }
}

// The bot runs on a 60 Hz schedule of real time, as a finger and the touch screen under it
// do whatever the display's rate: it decides on the first frame of each 60 Hz frame and its
// finger moves on the last, so what it does reaches the game one 60 Hz frame after it saw
// the game, as at 60 Hz, where it decides and moves on every frame.
void AutoPilot::Update() {
    if (!Wanted()) return;
    float frames = FrameRate::ReferenceFrames(Time::UnscaledDeltaTime());
    _sinceDecision += frames;
    if (_sinceDecision + TickTolerance >= 1) {
        int ticks = int(_sinceDecision + TickTolerance);
        _sinceDecision = std::max(0.0f, _sinceDecision - float(ticks));
        if (ticks > _stepTicks) Decide(ticks - _stepTicks);
    }
    _stepTicks = 0;
    if (_sinceDecision + frames + TickTolerance >= 1) MoveFinger();
}

// A frame longer than a 60 Hz frame replays the 60 Hz frames that end before its fixed
// steps (Engine): each is decided there, from the game as it stood after it, and the
// finger's events go to the input at once, so they reach the next steps as at 60 Hz rather
// than a frame late. The frame's last 60 Hz frame is left to Update.
void AutoPilot::ReferenceFrameUpdate() {
    if (!Wanted()) return;
    float frames = FrameRate::ReferenceFrames(Time::UnscaledDeltaTime());
    if (int(_sinceDecision + frames + TickTolerance) - 1 - _stepTicks <= 0) return;
    ++_stepTicks;
    Decide(1);
    MoveFinger();
}

void AutoPilot::Decide(int ticks) {
    if (_keyDown) {
        Queue(FingerEvent::KeyUp, {}, startKey);
        _keyDown = false;
    }
    _log.Watch(_giftsComing);
    if (ContinueFromEndScreen(ticks)) return;
    SettleReward(true);
    if (RunStarter::CanStart()) {
        if (_fingerDown) Lift();
        WaitAndStart(ticks);
        return;
    }
    _waited = 0;
    _outcomeNoted = false;
    if (RunUnderWay()) {
        NoteRunStart();
        Steer(ticks);
    } else if (_fingerDown) {
        Lift();
    }
}

void AutoPilot::NoteRunStart() {
    const GameManger& game = *GameManger::Instance();
    int crowd = int(game.TeammateList.size());
    if (_running) {
        _log.Running(crowd);
        return;
    }
    _running = true;
    _startVideoTried = false;
    _log.Watch(_giftsComing);
    _giftsComing = false;
    if (_log.HasOpenRecord()) Log::Info("AutoPilot: played " + _log.Runs().back().Line());
    _log.Started(game.LoadedLevelNumber(), double(Time::GetTime()), crowd);
    if (_pendingReward == FiveMore) _log.Rewarded(FiveMore);
    _pendingReward.clear();
}

void AutoPilot::NoteOutcome(bool won) {
    const GameManger* game = GameManger::Instance();
    const PlayerPos* leader = PlayerPos::Instance();
    if (!_running) NoteRunStart();  // a run over within its first decision still counts
    _running = false;
    _log.Ended(won, double(Time::GetTime()), game ? int(game->TeammateList.size()) : 0,
               leader ? leader->GetTransform().Position() : Vector3{0, 0, 0},
               leader ? leader->GetTransform().EulerAngles().y : 0.0f);
    const RunLog::Record& run = _log.Runs().back();
    Log::Info(Log::Str("AutoPilot: level ", run.level, " ", run.outcome));
}

void AutoPilot::SettleReward(bool screenMovedOn) {
    if (_pendingReward != WinVideo) return;
    if (screenMovedOn) _log.Rewarded(WinVideo);
    _pendingReward.clear();
}

bool AutoPilot::PlanDone() const {
    if (_plan.until > 0 && PlayeData::GetLevel() > _plan.until) return true;
    const GameManger* game = GameManger::Instance();
    return _plan.tries > 0 && game && _log.LossesInARow(game->LoadedLevelNumber()) >= _plan.tries;
}

bool AutoPilot::Buy(SpendingPolicy::Screen screen) {
    if (_plan.spend == AutoplayPlan::Spend::None) return false;
    std::string button = SpendingPolicy::PurchaseButton(screen);
    if (button.empty()) return false;
    Queue(FingerEvent::Tap, {}, button);
    return true;
}

void AutoPilot::MoveFinger() {
    for (const FingerEvent& event : _fingerEvents) {
        switch (event.kind) {
            case FingerEvent::Down: Input::FeedPointerDown(event.at); break;
            case FingerEvent::Move: Input::FeedPointerMove(event.at); break;
            case FingerEvent::Up: Input::FeedPointerUp(event.at); break;
            case FingerEvent::KeyDown: Input::FeedKeyDown(event.name); break;
            case FingerEvent::KeyUp: Input::FeedKeyUp(event.name); break;
            case FingerEvent::Tap: Tap(event.name); break;
        }
    }
    _fingerEvents.clear();
}

void AutoPilot::Queue(FingerEvent::Kind kind, Vector2 at, const std::string& name) {
    _fingerEvents.push_back({kind, at, name});
}

void AutoPilot::WaitAndStart(int ticks) {
    const GameManger& game = *GameManger::Instance();
    const UIManger* ui = UIManger::Instance();
    bool homeShown = !ui || !ui->MainPanel || Showing(&UIManger::MainPanel);
    if (!homeShown || Showing(&UIManger::LoadPanel)) return;
    // Game time, summed a 60 Hz frame at a time as at 60 Hz, so the start comes on the same
    // frame of the schedule at every rate.
    for (int i = 0; i < ticks; ++i) _waited += FrameRate::ReferenceFrame * Time::TimeScale();
    if (game.TeammateList.empty() || game.IsAddEnd) {
        if (_waited > CrowdWaitWarning && !_saidWaiting) {
            _saidWaiting = true;
            Log::Warning("AutoPilot: the home screen has no crowd yet; the run starts once it has one");
        }
        return;
    }
    if (_waited < startDelay) return;
    if (PlanDone()) {
        if (_log.HasOpenRecord()) Log::Info("AutoPilot: played " + _log.Runs().back().Line());
        _log.Close();
        Engine::Current().RequestQuit();
        return;
    }
    if (Buy(SpendingPolicy::Screen::Home)) {
        _waited = startDelay - tapInterval;  // the next purchase, or the start, a tap later
        return;
    }
    _waited = 0;
    _lane = 0;
    if (_plan.spend == AutoplayPlan::Spend::Videos && !_startVideoTried) {
        _startVideoTried = true;
        _pendingReward = FiveMore;
        Queue(FingerEvent::Tap, {}, "AdsRoleAddBut");
        return;
    }
    _pendingReward.clear();
    Queue(FingerEvent::KeyDown, {}, startKey);
    _keyDown = true;
}

// Finds the crowd's reach to either side of the leader, measured along the leader's own right axis
// so that it still holds when the leader is turned. A stickman 1.2 units out gives 1.5 with the
// 0.3 margin; the result stays between 0.5 and 3.5.
float AutoPilot::CrowdHalfWidth() const {
    const GameManger* game = GameManger::Instance();
    const PlayerPos* leader = PlayerPos::Instance();
    float widest = 0.5f;
    if (!game || !leader) return widest;
    Vector3 centre = leader->GetTransform().Position();
    Vector3 right = leader->GetTransform().Right();
    for (const Ref<GameObject>& stickman : game->TeammateList)
        if (stickman)
            widest = std::max(
                widest, std::fabs(Vec3::Dot(stickman->GetTransform().Position() - centre, right)) + 0.3f);
    return std::min(widest, 3.5f);
}

void AutoPilot::Steer(int ticks) {
    PlayerPos* leader = PlayerPos::Instance();
    if (!leader) return;
    _track.Refresh(leader->GetTransform(), CrowdHalfWidth());
    _lane = _track.BestLane(_lane);
    float toGo = _lane - _track.LeaderOffset();
    if (std::fabs(toGo) < CloseEnough) {
        if (_fingerDown) Lift();
        return;
    }
    // As far as the finger goes in the 60 Hz frames since the last decision.
    float pixels =
        std::clamp(std::fabs(toGo) * PixelsPerUnit, MinPixelsPerFrame, MaxPixelsPerFrame) * float(ticks);
    if (!_fingerDown) {
        Press();
        return;
    }
    DragBy(toGo > 0 ? pixels : -pixels);
}

void AutoPilot::Press() {
    _finger = {Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    Queue(FingerEvent::Down, _finger);
    _fingerDown = true;
    _dragged = false;
}

void AutoPilot::DragBy(float dx) {
    float threshold = DragThreshold();
    // The first move goes past the drag threshold at once, so that it steers (and never
    // ends as a tap on whatever lies under the finger).
    if (!_dragged) dx = std::copysign(std::max(std::fabs(dx), threshold + 1), dx);
    float x = _finger.x + dx;
    if (x < Screen::Width() * 0.1f || x > Screen::Width() * 0.9f) {
        Lift();  // takes hold at the centre again next frame
        return;
    }
    _finger.x = x;
    _dragged = true;
    Queue(FingerEvent::Move, _finger);
}

void AutoPilot::Lift() {
    if (!_dragged) {
        // A press that never moved would be a tap: carry it past the threshold first.
        _finger.x += DragThreshold() + 1;
        Queue(FingerEvent::Move, _finger);
    }
    Queue(FingerEvent::Up, _finger);
    _fingerDown = false;
    _dragged = false;
}

bool AutoPilot::ContinueFromEndScreen(int ticks) {
    bool won = Showing(&UIManger::WinPanel);
    bool failed = !won && Showing(&UIManger::FailPanel);
    if (!won && !failed) return false;
    if (_fingerDown) Lift();
    if (!_outcomeNoted) {
        NoteOutcome(won);
        _outcomeNoted = true;
        _winVideoTried = false;
        _tapWait = tapInterval;  // the screen's own show-up first
    }
    for (int i = 0; i < ticks; ++i) _tapWait -= FrameRate::ReferenceFrame;
    if (_tapWait > 0) return true;
    _tapWait = tapInterval;
    const WinPanel* win = WinPanel::Instance();
    if (won && win)
        TapOnWinScreen(*win);
    else if (failed && !Buy(SpendingPolicy::Screen::Fail))
        Queue(FingerEvent::Tap, {}, "FailCloseBut");
    return true;
}

void AutoPilot::TapOnWinScreen(const WinPanel& win) {
    std::string button = WinButton(win);
    if (button == "NextBut" && Buy(SpendingPolicy::Screen::Win)) return;
    if (button == "GetGoldBut" && _plan.spend == AutoplayPlan::Spend::Videos) {
        SettleReward(false);  // a video tapped before did not pay: collect plainly now
        if (!_winVideoTried) {
            _winVideoTried = true;
            _pendingReward = WinVideo;
            button = "AdsBut";
        }
    }
    Queue(FingerEvent::Tap, {}, button);
}

void AutoPilot::Tap(const std::string& button) {
    if (button.empty()) return;
    std::string error;
    // What a panel gave before is its own; the tap's gold is seen at once (the win screen's
    // payout lands as it is left).
    _log.Watch(_giftsComing);
    bool tapped = UiAutomation::Click(button, error);
    if (tapped) _giftsComing = false;
    _log.Watch(_giftsComing);
    if (tapped) return;
    Log::Debug("AutoPilot: could not tap " + button + ": " + error);
    // A reward panel opened over the screen (the sign-in after a win, a chest, the card
    // flop, an offer): a player closes it first, and taps again next time. The plain
    // spender dismisses it where it can; the videos spender takes what it gives.
    if (!_plan.TakesGifts() && TapFirstUsable(Dismissers)) return;
    if (TapFirstUsable(Takers)) return;
    TapFirstUsable(Dismissers);
}

template <size_t N>
bool AutoPilot::TapFirstUsable(const char* const (&buttons)[N]) {
    std::string error;
    for (const char* button : buttons)
        if (Usable(button) && UiAutomation::Click(button, error)) {
            // A panel's coins may fly a while before they land: until the bot taps a screen's
            // own button again, or the next run starts, the gold that comes is the panel's.
            _giftsComing = true;
            _log.Watch(true);
            return true;
        }
    return false;
}

void AutoPilot::Describe(FieldVisitor& v) {
    v("startKey", startKey);
    v("startDelay", startDelay);
    v("tapInterval", tapInterval);
}
