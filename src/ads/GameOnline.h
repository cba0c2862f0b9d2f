#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class Text;

// The home screen's online reward: gold that grows by the plan's _AddReward every
// _AddTime seconds of play from _StarReward, kept in the store under "onlygold" so an
// unclaimed amount survives a restart. The icon opens a dialog (with an interstitial)
// that takes the amount, or twice it after a video; a claim starts again from 0.
//
//   online->Show([](int amount, GameObject* icon) { ... });   // at each home showing
//
// Play time is the device clock since the first Show (moved on by every frame, and by a
// script's `clock +S`); a clock set back earns nothing rather than take gold away.
class GameOnline : public Behaviour {
public:
    using RewardAction = std::function<void(int amount, GameObject* origin)>;

    static constexpr const char* StoreKey = "onlygold";
    static constexpr float FxDegrees = 1;

    Ref<Image> _CDImage;
    Ref<Button> _BUttonIcon;
    Ref<Text> _rewardText;
    Ref<GameObject> _RewardDelog;
    Ref<Button> _ButtonGet;
    Ref<Button> _ButtonVideo;
    Ref<Text> _TextDelog;
    Ref<GameObject> _FxObject;

    void Show(RewardAction _action);
    int Amount() const { return Gold; }
    bool DialogOpen() const;
    // Seconds of play counted towards the amount.
    double Elapsed() const;

    void Update() override;
    void Describe(FieldVisitor& v) override;

private:
    void OpenDialog();
    void Take();
    void TakeDoubled();
    void Claim(int multiple, bool extraVideo);
    void Reset();
    void ShowAmount();
    static double Clock();

    int Gold = 0;
    int _shownGold = -1;  // what the labels say; -1 before they were first written
    double starTime = -1;
    bool _claiming = false;  // coins of a claim in the air: no second claim of the same gold
    RewardAction _action;
};
