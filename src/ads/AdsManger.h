#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The switchboard of the reward features. Screens call an entry point; it opens the
// feature's panel (the plan holds them) with an action that credits what the panel pays:
// gold, or a character skin unlocked and put on. It also unlocks the character a prop
// gate gives and clears the daily share counter at start.
//
//   if (AdsManger* ads = AdsManger::Instance()) ads->OnSignIn();   // the sign-in panel
//   ads->SetPlayerNum(6);    // character 6 unlocked and chosen; the run goes on
//
// The card flop, the reward boxes, the online reward, the share panel and the
// recommendation panel come with their features: until then OnFlop, OnTreasureChest,
// OnOnlineRewards and OnShare say so in the log and open nothing (OnShare still counts),
// and OnRecommend makes its offer in the log and starts the run as a decline does.
class AdsManger : public Behaviour {
public:
    static constexpr int RecommendedSkins = 5;
    static constexpr int SharesADay = 3;
    static constexpr int ShareReward = 100;

    int EnterExtendIndex = 0;  // the character the current recommendation offers

    static AdsManger* Instance();

    void OnTurntable();
    void OnFlop();
    void OnSignIn();
    void OnShare();
    void OnTreasureChest();
    void OnOnlineRewards();
    void OnRecommend();
    void SetPlayerNum(int num);
    void GetTime();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;

private:
    static void LockRole(int index, bool IsUpdate);
    static void AddGold(int amount);
    static void StartRun();
    static void TurntableReward(int amount);
    static void SignInReward(int propId, int gold);
    static void ShowExhibition(bool shown);

    static inline Ref<AdsManger> _instance;
    bool IsUnlockEnterExtend = false;
};
