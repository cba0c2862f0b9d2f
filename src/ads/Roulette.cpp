/*
 * Runs a daily prize wheel whose result is drawn before it turns. Show wires the buttons and lets
 * SetTodayMax pick which of them appear; StartButton then draws a sector with Choose, sets the
 * wheel to it and starts the spin. FixedUpdate slows the wheel until Finish reads the resting
 * angle, marks the sector won, pays and calls SetTodayMax again. The store holds the truth about
 * what is won, as one mark per sector plus the time of the last spin; getNum and _subArr are
 * rebuilt from it by CountWon, which must run before Choose.
 */
#include "ads/Roulette.h"

#include <algorithm>
#include <string>

#include "ads/PlanManager.h"
#include "ads/RewardClock.h"
#include "core/GameManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(Roulette);

namespace {

std::string MarkKey(int sector) {
    return Roulette::MarkPrefix + std::to_string(sector);
}

void SetActive(const Ref<Button>& button, bool active) {
    if (Button* live = button.Get()) live->GetGameObject().SetActive(active);
}

void Sound() {
    if (PlanManager* plan = PlanManager::Instance()) plan->ClikButtonSound();
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void Roulette::Show(RewardAction action, Action close) {
    PlanManager* plan = PlanManager::Instance();
    if (plan && plan->AdType == ADTYPE::Google) {
        if (close) close();
        return;
    }
    _close = std::move(close);
    _showAction = std::move(action);
    GetGameObject().SetActive(true);
    if (plan && _ButtonClose) plan->InitButtonImage(*_ButtonClose);
    Transform* wheel = _PanBg ? &_PanBg->GetTransform() : nullptr;
    // The marks are found and hidden here, before SetTodayMax, which goes through RecImage to
    // light the ones already won. A wheel with fewer than eight children leaves empty entries, and
    // the later code skips those.
    for (int k = 0; k < Sectors; ++k) {
        Transform* mark = wheel && k < wheel->ChildCount() ? wheel->GetChild(k) : nullptr;
        Image* image = mark ? mark->GetGameObject().GetComponent<Image>() : nullptr;
        RecImage[size_t(k)] = image;
        if (image) image->GetGameObject().SetActive(false);
    }
    ShowRewards();
    SetTodayMax();
    Ref<Roulette> self = this;
    auto bind = [&](const Ref<Button>& button, void (Roulette::*handler)()) {
        Button* live = button.Get();
        if (!live) return;
        live->onClick.RemoveAllListeners();
        live->onClick.AddListener([self, handler] {
            Sound();
            if (Roulette* wheel = self.Get()) (wheel->*handler)();
        });
    };
    if (Button* luck = _ButtonLuck.Get()) {
        luck->onClick.RemoveAllListeners();
        // _showAction is read when the button is pressed, not when it is bound, so the spin pays
        // whichever action the latest Show stored.
        luck->onClick.AddListener([self] {
            Sound();
            if (Roulette* wheel = self.Get()) wheel->StartButton(wheel->_showAction);
        });
    }
    bind(_ButtonTomorrow, &Roulette::Close);
    bind(_ButtonClose, &Roulette::OnClose);
    bind(_ButtonVideo, &Roulette::OnVideo);
    IsStar = false;
    RotateSpeed = 0;
    _rewardIndex = 0;
}

void Roulette::ShowRewards() {
    PlanManager* plan = PlanManager::Instance();
    Transform* wheel = _PanBg ? &_PanBg->GetTransform() : nullptr;
    if (!plan || !wheel) return;
    bool chinese = GameManger::isChineseVersionID != 0;
    for (int k = 0; k < Sectors && k < int(plan->_RewardData.size()); ++k) {
        Transform* face = wheel->Find("Sector" + std::to_string(k) + "/Amount");
        Text* label = face ? face->GetGameObject().GetComponent<Text>() : nullptr;
        if (!label) continue;
        int reward = plan->_RewardData[size_t(k)];
        // A reward of 2 is labelled as a skin, while 50 or 100 shows as a plain number.
        label->text = reward >= CoinRewardFrom || reward > SkinRewardLast
                          ? std::to_string(reward)
                          : (chinese ? "角色" : "Skin ") + std::to_string(reward);
    }
}

// Picks the buttons for the state of the day: the free spin if today has had none, otherwise the
// video and close buttons. When all eight sectors are won, the last block overrides both cases and
// leaves only the tomorrow button.
void Roulette::SetTodayMax() {
    SetActive(_ButtonTomorrow, false);
    if (RewardClock::IsToday(LastSpinKey)) {
        if (Button* close = _ButtonClose.Get()) {
            if (PlanManager* plan = PlanManager::Instance())
                plan->DisplayButton(*close);
            else
                close->GetGameObject().SetActive(true);
        }
        SetActive(_ButtonLuck, false);
        SetActive(_ButtonVideo, true);
    } else {
        SetActive(_ButtonClose, false);
        SetActive(_ButtonLuck, true);
        SetActive(_ButtonVideo, false);
        // The first look on a new day wipes the marks. This has to come before CountWon, or
        // yesterday's wins would still count.
        if (Store* store = Store::Current())
            for (int k = 0; k < Sectors; ++k) store->SetInt(MarkKey(k), 0);
    }
    CountWon();
    for (int k = 0; k < Sectors; ++k)
        if (Image* mark = RecImage[size_t(k)].Get())
            if (Store* store = Store::Current(); store && store->GetInt(MarkKey(k)) > 0)
                mark->GetGameObject().SetActive(true);
    if (getNum >= Sectors) {
        SetActive(_ButtonLuck, false);
        SetActive(_ButtonClose, false);
        SetActive(_ButtonVideo, false);
        SetActive(_ButtonTomorrow, true);
    }
}

// Splits the sectors into a count of those won and the list _subArr of those still open. Without a
// store nothing counts as won, so all eight stay open.
int Roulette::CountWon() {
    getNum = 0;
    _subArr.clear();
    Store* store = Store::Current();
    for (int sector : _rewardArr) {
        std::string key = MarkKey(sector);
        if (store && !store->HasKey(key)) store->SetInt(key, 0);
        if (store && store->GetInt(key) > 0)
            getNum += 1;
        else
            _subArr.push_back(sector);
    }
    return getNum;
}

bool Roulette::GetRouleOnce() const {
    const Store* store = Store::Current();
    if (!store) return false;
    for (int k = 0; k < Sectors; ++k)
        if (store->GetInt(MarkKey(k)) > 0) return true;
    return false;
}

// The spin starts only from the first callback. With no callback for the other answer, the panel
// stays as it was and the button can be pressed again.
void Roulette::OnVideo() {
    PlanManager* plan = PlanManager::Instance();
    if (!plan) return;
    Ref<Roulette> self = this;
    plan->showVideo(
        [self] {
            if (Roulette* wheel = self.Get()) wheel->StartButton(wheel->_showAction);
        },
        nullptr);
}

// Needs a fresh CountWon and a _subArr that is not empty. With CustomLuck {2}, the first two draws
// avoid sector 2, and the third, made with two sectors won, returns it.
int Roulette::Choose() {
    const std::vector<int> pinned =
        PlanManager::Instance() ? PlanManager::Instance()->CustomLuck : std::vector<int>{};
    // A pin stands for the sector whose number is the count won so far, if that sector
    // is still to be won: a pin on a sector already won would pay it twice in a day.
    if (Contains(pinned, getNum) && Contains(_subArr, getNum)) return getNum;
    std::vector<int> free;
    for (int sector : _subArr)
        if (!Contains(pinned, sector)) free.push_back(sector);
    // Every sector left is pinned to a later place: the draw takes from them all rather
    // than look for ever for one that is not.
    const std::vector<int>& from = free.empty() ? _subArr : free;
    return from[size_t(Engine::Current().GetRandom().Range(0, int(from.size())))];
}

void Roulette::StartButton(RewardAction action) {
    if (IsStar) return;
    CountWon();
    // Nothing is left to win today: the wheel does not turn (the panel shows only the
    // tomorrow button then).
    if (_subArr.empty()) return;
    // With all four buttons hidden, the panel offers no way to close it or spin again while the
    // wheel turns; Finish brings back the right ones through SetTodayMax.
    SetActive(_ButtonLuck, false);
    SetActive(_ButtonClose, false);
    SetActive(_ButtonTomorrow, false);
    SetActive(_ButtonVideo, false);
    rewardAction = std::move(action);
    int item = Choose();
    // From 720 degrees per second at 144 per second squared the spin lasts 5 s and covers 1800
    // degrees, five whole turns, so the wheel comes back to about where it is set here. Sector 3,
    // for example, starts at 135.
    if (_PanBg) _PanBg->GetTransform().SetLocalEulerAngles(Vector3{0, 0, float(item) * SectorDegrees});
    RotateSpeed = StartSpeed;
    IsStar = true;
}

void Roulette::FixedUpdate() {
    if (!IsStar) return;
    float dt = Time::DeltaTime();
    // Speed drops before the turn is applied, so the wheel rests short by about 360 x dt degrees:
    // 7.2 at a step of 0.02 s. That must stay under the half sector of 22.5, so a step near 0.06
    // s, or other speeds, could land it in the neighbouring sector.
    RotateSpeed -= Deceleration * dt;
    // The float steps of 144 x dt do not add up to 720 exactly: a remainder below a
    // thousandth of a step is the end of the spin, not one more step.
    if (RotateSpeed < Deceleration * dt * 1e-3f) RotateSpeed = std::max(RotateSpeed, 0.f);
    if (_PanBg) _PanBg->GetTransform().Rotate(Vector3{0, 0, 1}, RotateSpeed * dt, Space::Self);
    if (RotateSpeed < Deceleration * dt * 1e-3f) Finish();
}

void Roulette::Finish() {
    RotateSpeed = 0;
    AngleZ = _PanBg ? _PanBg->GetTransform().LocalEulerAngles().z : 0;
    // The reward follows the angle, not the number Choose returned; the old index is passed along
    // for an angle that no sector takes.
    _rewardIndex = SectorAt(AngleZ, _rewardIndex);
    if (Store* store = Store::Current()) store->SetInt(MarkKey(_rewardIndex), 1);
    PlanManager* plan = PlanManager::Instance();
    int reward =
        plan && _rewardIndex < int(plan->_RewardData.size()) ? plan->_RewardData[size_t(_rewardIndex)] : 0;
    Image* mark = RecImage[size_t(_rewardIndex)].Get();
    Ref<GameObject> origin = mark ? &mark->GetGameObject() : nullptr;
    // Everything the payment needs is captured by value, so it can run after the panel has closed
    // or begun another spin. The origin is held as a Ref because the mark may be gone by then.
    auto credit = [action = rewardAction, reward, origin] {
        if (action) action(reward, origin.Get());
    };
    if (reward >= CoinRewardFrom && plan)
        plan->CreateEffectGold(origin.Get(), credit, reward);
    else
        credit();
    // The spin time is saved before SetTodayMax runs. The other way round, the day's first spin
    // would look like a new day there, and the mark just written would be wiped.
    RewardClock::Save(LastSpinKey);
    IsStar = false;
    SetTodayMax();
}

void Roulette::OnDisable() {
    // The wheel stops turning with its panel; the sector chosen for this spin is still
    // won, at the angle it would have come to rest at.
    if (!IsStar) return;
    if (_PanBg) {
        Transform& wheel = _PanBg->GetTransform();
        // The angle still to go under steady slowing is v * v / (2 * a): at 360 degrees per second
        // that is 129600 / 288 = 450 degrees.
        float left = RotateSpeed * RotateSpeed / (2 * Deceleration);
        wheel.Rotate(Vector3{0, 0, 1}, left, Space::Self);
    }
    Finish();
}

// Accepts angles of either sign, each sector spanning 22.5 degrees on both sides of its centre: 45
// and -315 both give sector 1, and -45 gives 7. Exactly 22.5 falls between sectors 0 and 1, so it
// returns previous.
int Roulette::SectorAt(float z, int previous) {
    if (z > 360)
        z -= 360;
    else if (z < -337.5f)
        z += 360;
    if (z >= 337.5f || (z >= -22.5f && z < 22.5f)) return 0;
    for (int sector = 7; sector >= 1; --sector) {
        float negativeHigh = -22.5f - float(7 - sector) * SectorDegrees;  // -22.5 for 7, -67.5 for 6 ...
        float positiveLow = 337.5f - float(8 - sector) * SectorDegrees;   // 292.5 for 7, 247.5 for 6 ...
        if ((z >= negativeHigh - SectorDegrees && z < negativeHigh) ||
            (z > positiveLow && z <= positiveLow + SectorDegrees))
            return sector;
    }
    return previous;
}

void Roulette::Update() {
    GameManger* game = GameManger::Instance();
    if (game && game->IsGamePlay) Close();
}

// The panel is switched off before the callback runs, so a callback that opens another panel does
// not find this one still active.
void Roulette::Close() {
    GetGameObject().SetActive(false);
    if (_close) _close();
}

void Roulette::OnClose() {
    // Closing by button is refused during a spin, whereas Update closes the panel at any time and
    // leaves the spin for OnDisable to settle.
    if (IsStar) return;
    Close();
    if (PlanManager* plan = PlanManager::Instance())
        plan->GetMoreAd(PlanManager::MORE_Roulette, false, nullptr, nullptr);
}

void Roulette::Describe(FieldVisitor& v) {
    v("_PanBg", _PanBg);
    v("_ButtonLuck", _ButtonLuck);
    v("_ButtonVideo", _ButtonVideo);
    v("_ButtonClose", _ButtonClose);
    v("_ButtonTomorrow", _ButtonTomorrow);
}
