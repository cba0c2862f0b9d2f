#pragma once
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Texture;

// The switchboard of the reward features. Screens call an entry point; it opens the
// feature's panel (the plan holds them) with an action that credits what the panel pays:
// gold, or a character skin unlocked and put on. It also unlocks the character a prop
// gate gives and clears the daily share counter at start.
//
//   if (AdsManger* ads = AdsManger::Instance()) ads->OnSignIn();   // the sign-in panel
//   ads->SetPlayerNum(6);    // character 6 unlocked and chosen; the run goes on
//
// The offer before a run (OnRecommend) shows the offered character on the exhibition
// stage behind its panel; taking it by video unlocks and puts it on, and either way the
// run starts. A plan without a panel starts the run at once.
class AdsManger : public Behaviour {
public:
    static constexpr int RecommendedSkins = 5;
    static constexpr int SharesADay = 3;
    static constexpr int ShareReward = 100;

    int EnterExtendIndex = 0;                    // the character the current recommendation offers
    std::shared_ptr<const Texture> ModeTexture;  // the offer's picture; none in our scene
    Ref<GameObject> ExhibitionBg;                // the stage's backdrop, behind the offer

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
    static void GoldReward(int amount, GameObject* origin);
    static void ShowExhibition(bool shown);
    static void ShowHome(bool shown);
    static void ShowOfferStage(bool shown);
    static void StartOfferedRun();

    static inline Ref<AdsManger> _instance;
    bool IsUnlockEnterExtend = false;
};
