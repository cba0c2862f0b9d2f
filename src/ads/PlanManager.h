#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/resources/TemplateRef.h"
#include "platform/time/Routine.h"

class Button;
class Canvas;
class CaptureScreens;
class Day7;
class Flop;
class GameOnline;
class NewRewardBox;
class QuickClick;
class Roulette;
class UIEnterExtend;
class Texture;
class Transform;

// How a distribution shows its ad buttons: at once, or two seconds late.
enum class ADTYPE : int32_t { 抖音 = 0, Google = 1, 微信 = 2, IOS国内 = 3 };

// The advertising plan and the reward features' shared services.
//
//   if (PlanManager* plan = PlanManager::Instance())
//       plan->GetMoreAd(PlanManager::MORE_GameEnd, false, nullptr, nullptr);   // maybe a video
//   bool ticked = plan->GetMoreAd(PlanManager::MORE_EnterExtend, true, nullptr, nullptr);
//   plan->ShowChaping(false, nullptr, nullptr);     // interstitial, or a video while capped
//   plan->CreateEffectGold(origin, [] { ... }, 200); // ten coins fly to the gold counter
//
// MoreAD holds each feature's cap, indexed by MORE_*: the scene's values until the plan
// arrives from "<--plan-host>/Byte/class/<PlanAPP_ID>/OpenInfo.php" (one GET at start; the
// id percent-encoded as one path segment, so an ordinary id goes as it is), then the
// received ones. Grants are counted in the store under "MOREAD" + number, for
// the life of the installation. A failed or unreadable plan leaves the values it cannot
// replace as they were, with one log line.
class PlanManager : public Behaviour {
public:
    using Action = std::function<void()>;

    struct _Day7RewardType {
        int _PropID = 0;
        int _Gold = 0;
    };

    static constexpr int Banner_TOP = 0;
    static constexpr int Banner_BOTTOM = 1;
    static constexpr int MORE_GameStar = 1;
    static constexpr int MORE_GameEnd = 2;
    static constexpr int MORE_Chaping = 3;
    static constexpr int MORE_Roulette = 4;
    static constexpr int MORE_EnterExtend = 5;
    static constexpr int MORE_Day7 = 6;
    static constexpr int MORE_Flop = 7;
    static constexpr int MORE_NewRewardBox = 8;
    static constexpr int MORE_GameOnline = 9;
    static constexpr int MORE_QuickClick = 10;
    static constexpr const char* CounterPrefix = "MOREAD";
    static constexpr const char* PlanPath = "/Byte/class/";
    static constexpr const char* PlanFile = "/OpenInfo.php";
    // A plan is a few dozen bytes; anything much longer is not one.
    static constexpr size_t MaxPlanBytes = 4096;

    const std::string ver = "1.7.5";

    ADTYPE AdType = ADTYPE::抖音;
    std::string PlanAPP_ID;  // empty in the scene: the app id setting (--app-id)
    TemplateRef _CoinTemplate;
    Ref<Transform> _endTran;
    Ref<Canvas> _Canvas;
    TemplateRef _TipsTrans;
    // The reward panels.
    Ref<UIEnterExtend> _EnterExtend;
    Ref<CaptureScreens> _CaptureScreens;
    Ref<NewRewardBox> _RewardBox;
    Ref<Day7> _Day7;
    Ref<Flop> _Flop;
    Ref<Roulette> _Roulette;
    Ref<GameOnline> _GameOnline;
    Ref<QuickClick> _QuickClick;
    std::vector<int> GoldArr = std::vector<int>(9, 0);
    // Filled in Awake from the scene's "_RewardTypes": [prop, gold, prop, gold, ...].
    std::vector<_Day7RewardType> _RewardTypes = std::vector<_Day7RewardType>(7);
    std::vector<int> _FlopGoldArr;
    std::vector<int> _RewardData = std::vector<int>(8, 0);
    std::vector<int> CustomLuck;
    int _StarReward = 0;
    int _AddReward = 0;
    float _AddTime = 0;
    int _QClickReward = 0;
    std::shared_ptr<Texture> screenShot;
    std::vector<int> MoreAD = std::vector<int>(15, 0);
    Action _ActionButtonSound;

    static PlanManager* Instance();
    // The web host of the plan (--plan-host) without a trailing '/'; empty when none is set.
    static std::string PlanHost();

    void showVideo(Action _callback, Action actionFail);
    void ShowChaping(bool _only, Action _callback, Action actionFail);
    bool GetMoreAd(int _id, bool _Get, Action _callback, Action actionFail);
    void VisibleBanner(bool _visible, int _position);
    void VisibleNative(bool _visible, int _type, GameObject* _transformPoint);
    void ShareVideo(Action _callback);
    void SetCapture();
    void AddButtonSoundListener(Action _action);
    void ClikButtonSound();
    void InitButtonImage(Button& _button);
    void DisplayButton(Button& _button);
    Routine ButtonVisible(Ref<Button> _button, float _DisplaySleep);
    // Ten coins fly from `_starTran` to `_endTran`, then `_action` runs, exactly once: also
    // when coins cannot be made or are destroyed on the way (it runs when the last coin
    // is due), and when the plan goes first. `gold` is what the coins carry to the
    // counter, which shows it coin by coin (LandedGold) until `_action` credits it.
    void CreateEffectGold(GameObject* _starTran, Action _action, int gold = 0);
    // The gold the coins of the flights under way have brought to the counter so far.
    int LandedGold() const;
    // Flights whose action has not run yet.
    int FlightsUnderWay() const;
    void ShowTips(const std::string& _str);

    // What became of the plan request: "not asked" (no plan host), "waiting",
    // "received" or "failed: <reason>".
    const std::string& FetchState() const { return _fetchState; }
    // The address the plan is asked at; empty without a plan host.
    const std::string& PlanUrl() const { return _planUrl; }

    void Awake() override;
    void OnDestroy() override;
    void Describe(FieldVisitor& v) override;

private:
    Routine FetchPlan(std::string url);
    Routine CaptureAtEndOfFrame();
    struct CoinFlight {
        int gold = 0;
        int landed = 0;
        bool done = false;
        Action action;
    };
    bool FlyCoin(Transform& start, const std::shared_ptr<CoinFlight>& flight);
    static void Land(const std::shared_ptr<CoinFlight>& flight);
    static void Complete(const std::shared_ptr<CoinFlight>& flight);
    Routine FlightDeadline(std::shared_ptr<CoinFlight> flight);
    void HidePanels();
    std::vector<std::shared_ptr<CoinFlight>> _flights;

    static inline Ref<PlanManager> _instance;
    std::string URL;
    std::string _planUrl;
    std::string _fetchState = "not asked";
    std::vector<int> _rewardTypePairs;
};
