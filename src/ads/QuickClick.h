#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// The tap bar: it drains by itself (0.8 a second) and fills a fifth a tap; full, it pays
// the plan's _QClickReward once and goes. With the plan's quick-click switch on, the
// fourth tap of a streak plays a video that pays the reward watched or not.
//
//   quick->Show([](int amount) { ... });
class QuickClick : public Behaviour {
public:
    using RewardAction = std::function<void(int amount)>;

    static constexpr float DrainPerSecond = 0.8f;
    static constexpr float FillPerTap = 0.2f;
    static constexpr int VideoTap = 3;  // taps after a streak's first

    Ref<Image> _Image;
    Ref<Button> _ButtonClick;
    Ref<GameObject> _videoIcon;
    int mNum = 0;

    void Show(RewardAction _action);
    float Fill() const;
    bool VideoStep() const { return get; }

    void Update() override;
    void Describe(FieldVisitor& v) override;

private:
    void Tap();
    void Pay();
    void SetFill(float fill);

    bool get = false;
    bool _paid = true;  // this showing has paid (or not opened): no second reward
    RewardAction _action;
};
