#pragma once
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// The wheel of eight sectors: one free spin a day, then a spin for each video, until
// every sector has been won that day. The sector is chosen first (CustomLuck pins some
// to a place in the day's order); the wheel is set to it and turned five times, slowing
// steadily, so that it rests inside that sector; the angle it rests at names the reward.
//
//   roulette->Show([](int amount, GameObject* from) { ... }, nullptr);
//   if (roulette->GetRouleOnce()) ...   // some sector is marked won
class Roulette : public Behaviour {
public:
    using RewardAction = std::function<void(int amount, GameObject* origin)>;
    using Action = std::function<void()>;

    static constexpr int Sectors = 8;
    static constexpr float SectorDegrees = 45;
    static constexpr float StartSpeed = 720;         // degrees per second
    static constexpr float Deceleration = 36.f * 4;  // degrees per second per second
    static constexpr int CoinRewardFrom = 100;       // smaller rewards are credited without coins
    static constexpr int SkinRewardLast = 2;         // rewards 1 and 2 are character skins
    static constexpr const char* MarkPrefix = "rouLuck";
    static constexpr const char* LastSpinKey = "saveTodayRoulette";

    Ref<GameObject> _PanBg;  // the wheel; children 0 to 7 are the sector marks
    Ref<Button> _ButtonLuck;
    Ref<Button> _ButtonVideo;
    Ref<Button> _ButtonClose;
    Ref<Button> _ButtonTomorrow;

    void Show(RewardAction _action, Action _close);
    bool GetRouleOnce() const;
    void StartButton(RewardAction _action);

    // The sector under a resting angle z (degrees); `previous` where no row takes z.
    static int SectorAt(float z, int previous);
    bool Spinning() const { return IsStar; }
    int LastSector() const { return _rewardIndex; }
    float FinalAngle() const { return AngleZ; }

    void FixedUpdate() override;
    void OnDisable() override;
    // A run started while the panel is up (the start key) takes the screen: the panel
    // closes, and a reward on its way still lands.
    void Update() override;
    void Describe(FieldVisitor& v) override;

private:
    void SetTodayMax();
    void ShowRewards();  // each sector's label shows what it pays
    int CountWon();
    int Choose();
    void Finish();
    void Close();
    void OnClose();
    void OnVideo();

    std::vector<int> _rewardArr{0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<int> _subArr;
    float RotateSpeed = 0;
    float AngleZ = 0;
    std::vector<Ref<Image>> RecImage = std::vector<Ref<Image>>(Sectors);
    RewardAction rewardAction;
    RewardAction _showAction;
    Action _close;
    bool IsStar = false;
    int _rewardIndex = 0;
    int getNum = 0;
};
