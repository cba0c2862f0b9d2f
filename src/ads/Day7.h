#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRef.h"

// The seven-day sign-in. Each day the panel is opened counts (up to the seventh, which
// then repeats); the day's reward from the plan's _RewardTypes is taken once, plainly or
// doubled after a video, and a second video then gives the next day's reward early. The
// caller's action credits what is taken, after the coins have flown.
//
//   day7->Show([](int prop, int gold, GameObject* from) { ... }, [] { ... });
//   bool taken = day7->isSameDay();   // also sets the panel's buttons
//
// From the seventh counted day on there is no next day in the tables: the advance button
// stays hidden there, and the tomorrow button alone closes the panel once the day's
// reward is taken.
class Day7 : public Behaviour {
public:
    using RewardAction = std::function<void(int propId, int gold, GameObject* origin)>;
    using Action = std::function<void()>;

    struct RewardType {
        SpriteRef _Sprite;
    };

    static constexpr int Days = 7;
    static constexpr const char* LoginDaysKey = "loginDays";
    static constexpr const char* SaveTodayKey = "saveToday";
    static constexpr const char* LastDayKey = "lastDay";
    static constexpr const char* TomGetKey = "TomGet";

    Ref<Button> _ButtonGet;
    Ref<Button> _ButtonDouble;
    Ref<Button> _ButtonAdv;
    Ref<Button> _ButtonTomorrow;
    Ref<Button> _ButtonClose;
    Ref<GameObject> ContentObject;  // the slots of days 1 to 6
    Ref<GameObject> Day7Object;     // the slot of day 7
    SpriteRef _OpenSprite;
    SpriteRef _7OpenSprite;
    SpriteRef _DefaultSprite;
    SpriteRef _TodaySprite;
    std::vector<RewardType> _RewardTypes = std::vector<RewardType>(Days);

    void Show(RewardAction _action, Action _close);
    bool isSameDay();
    // The day the panel shows as current, 1 to 7; 0 before the first Show.
    int LoginDays() const { return loginDays; }
    // The slot image of day `index` + 1 as the last Show filled it.
    Image* SlotImage(int index) const;

    // A run started while the panel is up (the start key) takes the screen: the panel
    // closes, and a reward on its way still lands.
    void Update() override;
    void Describe(FieldVisitor& v) override;

private:
    void InitTodays();
    void SetRewardState(bool taken);
    void FillSlots();
    void Bind();
    void OnTake();
    void OnTakeDoubled();
    void DoubledWatched();
    void OnAdvance();
    void AdvanceWatched();
    void AfterVideo(void (Day7::*watched)());
    void Close();
    void Hide();
    void TakeToday(int multiple);
    // Credits plan entry `entry` with `gold`; the coins start from slot `slot`.
    void Credit(int entry, int gold, int slot);
    bool HasNextDay() const;

    std::vector<Ref<Image>> _images = std::vector<Ref<Image>>(Days);
    int loginDays = 0;
    RewardAction _action;
    Action _close;
};
