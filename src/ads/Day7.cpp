/*
 * Runs the seven-day sign-in: Show counts a new day, draws the slots and picks the buttons, and
 * the takes and the advance end in Credit, which passes a prop and gold to Show's action. Three
 * stored marks steer it: SaveTodayKey for the day last counted, LastDayKey for the day a reward
 * was last taken, and TomGetKey for an advance already taken. loginDays counts from 1 while slots
 * and reward entries count from 0, so today is entry loginDays - 1 and tomorrow is entry
 * loginDays.
 */
#include "ads/Day7.h"

#include <climits>

#include "ads/PlanManager.h"
#include "ads/RewardClock.h"
#include "core/GameManger.h"
#include "core/Saturating.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(Day7);

namespace {

void SetActive(const Ref<Button>& button, bool active) {
    if (Button* live = button.Get()) live->GetGameObject().SetActive(active);
}

// Shown at once or after the plan's delay; without a plan, at once.
void Display(const Ref<Button>& button) {
    Button* live = button.Get();
    if (!live) return;
    if (PlanManager* plan = PlanManager::Instance())
        plan->DisplayButton(*live);
    else
        live->GetGameObject().SetActive(true);
}

void Sound() {
    if (PlanManager* plan = PlanManager::Instance()) plan->ClikButtonSound();
}

int StoredInt(const char* key) {
    Store* store = Store::Current();
    return store ? store->GetInt(key) : 0;
}

void StoreInt(const char* key, int value) {
    if (Store* store = Store::Current()) store->SetInt(key, value);
}

// Gold wins when an entry has both: 200 gold reads "+200", while an entry without gold and with
// prop 3 reads "Skin 3" or its Chinese form.
std::string RewardCaption(const PlanManager::_Day7RewardType& entry) {
    bool chinese = GameManger::isChineseVersionID != 0;
    if (entry._Gold > 0) return "+" + std::to_string(entry._Gold);
    return (chinese ? "角色 " : "Skin ") + std::to_string(entry._PropID);
}

}  // namespace

// The steps depend on their order: the stored count is loaded, InitTodays may raise it, and it is
// then brought into 1 to 7 before it serves as an index. The stored value itself is not capped, so
// a count of 9 shows and pays as day seven.
void Day7::Show(RewardAction action, Action close) {
    PlanManager* plan = PlanManager::Instance();
    if (plan) {
        plan->VisibleBanner(true, 1);
        plan->VisibleNative(true, 1, nullptr);
    }
    _action = std::move(action);
    _close = std::move(close);
    GetGameObject().SetActive(true);
    if (plan && _ButtonGet) plan->InitButtonImage(*_ButtonGet);
    SetActive(_ButtonAdv, false);
    SetActive(_ButtonTomorrow, false);
    Store* store = Store::Current();
    if (store && !store->HasKey(LoginDaysKey)) store->SetInt(LoginDaysKey, 0);
    loginDays = StoredInt(LoginDaysKey);
    InitTodays();
    // A damaged store may hold a count below 1: the panel still shows a first day.
    if (loginDays < 1) loginDays = 1;
    // Sets the buttons as if today were taken; isSameDay below brings the take buttons back if it
    // is not.
    if (loginDays >= Days) {
        loginDays = Days;
        SetRewardState(true);
    }
    FillSlots();
    Image* today = SlotImage(loginDays - 1);
    // Called for its effect on the buttons as well as its answer, so it has to run even when
    // today's slot has no image.
    bool taken = isSameDay();
    if (today) today->sprite = taken ? _OpenSprite : _RewardTypes[size_t(loginDays - 1)]._Sprite;
    Bind();
}

// Counts at most one login a day: a stored 2 becomes 3 at the day's first opening and stays 3 at
// later ones. Missed days do not reset the count, since the test is just whether today was
// counted. The new day also clears the advance mark.
void Day7::InitTodays() {
    if (RewardClock::IsToday(SaveTodayKey)) return;
    StoreInt(TomGetKey, 0);
    RewardClock::Save(SaveTodayKey);
    loginDays = Saturating::Add(loginDays, 1);
    StoreInt(LoginDaysKey, loginDays);
}

void Day7::FillSlots() {
    GameObject* content = ContentObject.Get();
    int inContent = content ? content->GetTransform().ChildCount() : 0;
    PlanManager* plan = PlanManager::Instance();
    for (int i = 0; i < Days; ++i) {
        bool inList = i < inContent;
        // Slots beyond the content's children fall back to Day7Object; with six children that is
        // the seventh day.
        GameObject* slot = inList ? &content->GetTransform().GetChild(i)->GetGameObject() : Day7Object.Get();
        Image* image = slot ? slot->GetComponent<Image>() : nullptr;
        // Stored even when null, so SlotImage does not return an image from an earlier fill.
        _images[size_t(i)] = image;
        if (!image) continue;
        // With loginDays 3, slots 0 and 1 are drawn open and slot 2 gets the today marker. Whether
        // slot 2 itself is open is settled later in Show.
        bool past = i < loginDays - 1;
        image->sprite = past ? (inList ? _OpenSprite : _7OpenSprite) : _RewardTypes[size_t(i)]._Sprite;
        Transform& place = slot->GetTransform();
        if (place.ChildCount() > 0)
            if (auto* marker = place.GetChild(0)->GetGameObject().GetComponent<Image>())
                marker->sprite = i == loginDays - 1 ? _TodaySprite : _DefaultSprite;
        if (Transform* amount = place.Find("Amount"); amount && plan && i < int(plan->_RewardTypes.size()))
            if (auto* text = amount->GetGameObject().GetComponent<Text>())
                text->text = RewardCaption(plan->_RewardTypes[size_t(i)]);
    }
}

void Day7::Bind() {
    Ref<Day7> self = this;
    auto bind = [&](const Ref<Button>& button, void (Day7::*handler)()) {
        Button* live = button.Get();
        if (!live) return;
        // Show binds on each opening; without clearing, one press would run the handler once per
        // earlier opening.
        live->onClick.RemoveAllListeners();
        live->onClick.AddListener([self, handler] {
            if (Day7* panel = self.Get()) (panel->*handler)();
        });
    };
    bind(_ButtonAdv, &Day7::OnAdvance);
    if (PlanManager* plan = PlanManager::Instance(); plan && _ButtonTomorrow)
        plan->InitButtonImage(*_ButtonTomorrow);
    bind(_ButtonTomorrow, &Day7::Close);
    bind(_ButtonGet, &Day7::OnTake);
    bind(_ButtonDouble, &Day7::OnTakeDoubled);
    bind(_ButtonClose, &Day7::Close);
}

// More than a test: both branches also set the buttons. While today's reward is untaken, the close
// button is hidden and the two take buttons are offered.
bool Day7::isSameDay() {
    if (RewardClock::IsToday(LastDayKey)) {
        SetRewardState(true);
        return true;
    }
    if (Button* close = _ButtonClose.Get()) close->GetGameObject().SetActive(false);
    Display(_ButtonGet);
    SetActive(_ButtonDouble, true);
    return false;
}

// Needs both a day below seven and an entry in the plan's table: at loginDays 6 entry 6 must
// exist, and at 7 there is no next day.
bool Day7::HasNextDay() const {
    PlanManager* plan = PlanManager::Instance();
    return loginDays < Days && plan && loginDays < int(plan->_RewardTypes.size());
}

// Passing false changes nothing. Once today is taken, the advance mark chooses between the plain
// close button and the "tomorrow" button, which closes too, with the advance offer beside it if
// there is a next day.
void Day7::SetRewardState(bool taken) {
    if (!taken) return;
    if (StoredInt(TomGetKey) != 0) {
        if (Button* close = _ButtonClose.Get()) close->GetGameObject().SetActive(true);
        SetActive(_ButtonAdv, false);
        SetActive(_ButtonTomorrow, false);
    } else {
        SetActive(_ButtonAdv, HasNextDay());
        Display(_ButtonTomorrow);
    }
    SetActive(_ButtonGet, false);
    SetActive(_ButtonDouble, false);
}

void Day7::OnTake() {
    Sound();
    // A hidden button cannot be pressed, but a second press in the same frame can.
    if (RewardClock::IsToday(LastDayKey)) return;
    TakeToday(1);
    if (PlanManager* plan = PlanManager::Instance())
        plan->GetMoreAd(PlanManager::MORE_Day7, false, nullptr, nullptr);
}

void Day7::OnTakeDoubled() {
    AfterVideo(&Day7::DoubledWatched);
}

void Day7::DoubledWatched() {
    // A second answer to the same video, or a plain take meanwhile, pays nothing more.
    if (RewardClock::IsToday(LastDayKey)) return;
    TakeToday(2);
}

void Day7::AfterVideo(void (Day7::*watched)()) {
    Sound();
    PlanManager* plan = PlanManager::Instance();
    if (!plan) return;
    // The answer comes frames later; the panel may be gone by then.
    Ref<Day7> self = this;
    plan->showVideo(
        [self, watched] {
            if (Day7* panel = self.Get()) (panel->*watched)();
        },
        nullptr);
}

// The day is marked before anything is paid, so a second press or video answer is turned away
// while the coins still fly. The mark stays even if the plan has no entry for the day and nothing
// is credited. The multiple applies to gold alone: 100 taken doubled pays 200, a prop is still
// given once.
void Day7::TakeToday(int multiple) {
    RewardClock::Save(LastDayKey);
    int day = loginDays - 1;
    if (Image* slot = SlotImage(day)) slot->sprite = _OpenSprite;
    SetRewardState(true);
    PlanManager* plan = PlanManager::Instance();
    if (!plan || day < 0 || day >= int(plan->_RewardTypes.size())) return;
    Credit(day, Saturating::Mul(plan->_RewardTypes[size_t(day)]._Gold, multiple), day);
}

void Day7::OnAdvance() {
    AfterVideo(&Day7::AdvanceWatched);
}

void Day7::AdvanceWatched() {
    // Checked again because the answer comes after the press and may come twice. HasNextDay also
    // guarantees the plan and the entry used below.
    if (StoredInt(TomGetKey) != 0 || !HasNextDay()) return;
    int next = loginDays;
    Credit(next, PlanManager::Instance()->_RewardTypes[size_t(next)]._Gold, next);
    StoreInt(TomGetKey, 1);
    SetRewardState(true);
}

// The action, prop and gold are copied into the callback, so the payment does not need the panel
// to exist when the coins land. An entry without gold skips the coins and is credited at once.
void Day7::Credit(int entry, int gold, int slot) {
    PlanManager* plan = PlanManager::Instance();
    if (!plan || entry < 0 || entry >= int(plan->_RewardTypes.size())) return;
    const PlanManager::_Day7RewardType reward = plan->_RewardTypes[size_t(entry)];
    Image* image = SlotImage(slot);
    Ref<GameObject> origin = image ? &image->GetGameObject() : nullptr;
    auto credit = [action = _action, prop = reward._PropID, gold, origin] {
        if (action) action(prop, gold, origin.Get());
    };
    if (reward._Gold >= 1)
        plan->CreateEffectGold(origin.Get(), credit, gold);
    else
        credit();
}

// A run that starts while the panel is up hides it without the click sound.
void Day7::Update() {
    GameManger* game = GameManger::Instance();
    if (game && game->IsGamePlay) Hide();
}

void Day7::Close() {
    Sound();
    Hide();
}

// The panel goes off before the callback runs, so the callback finds it closed already.
void Day7::Hide() {
    GetGameObject().SetActive(false);
    if (_close) _close();
}

Image* Day7::SlotImage(int index) const {
    if (index < 0 || index >= Days) return nullptr;
    return _images[size_t(index)].Get();
}

void Day7::Describe(FieldVisitor& v) {
    v("_ButtonGet", _ButtonGet);
    v("_ButtonDouble", _ButtonDouble);
    v("_ButtonAdv", _ButtonAdv);
    v("_ButtonTomorrow", _ButtonTomorrow);
    v("_ButtonClose", _ButtonClose);
    v("ContentObject", ContentObject);
    v("Day7Object", Day7Object);
    v("_OpenSprite", _OpenSprite);
    v("_7OpenSprite", _7OpenSprite);
    v("_DefaultSprite", _DefaultSprite);
    v("_TodaySprite", _TodaySprite);
    // The scene lists the pictures alone; the days keep seven entries whatever it gives.
    std::vector<SpriteRef> pictures;
    for (const RewardType& type : _RewardTypes) pictures.push_back(type._Sprite);
    v("_RewardTypes", pictures);
    // Brings the list to seven before copying it back: five pictures leave the last two days with
    // a default SpriteRef, and nine lose the last two.
    pictures.resize(Days);
    for (int i = 0; i < Days; ++i) _RewardTypes[size_t(i)]._Sprite = pictures[size_t(i)];
}
