#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRef.h"
#include "platform/ui/Text.h"
#include "ui/UpgradeScreen.h"

// The screen of a won run, in two steps. Step one (OneObj) shows the end gold and sells
// the combat upgrades; its showing already stores the next level. Step two (TwoObj) fills
// the weapon-skin bar by change_speed points (a skin is obtained at 100, and unlocked for
// a video in the new-skin window AmsLock), then shows `bottom`: collect, or a video that
// pays the end gold again times the needle's multiplier. Either way the home screen comes
// back over the next level, with the daily reward features offered and an interstitial.
//
//   "onClickMethods": ["OnNextStep"], "OnGetGold", "OnAds", "OnAdsLockSkill", "OnAmsLockClose",
//                     "OnAttackNum", "OnAttackSpeed", "OnShareBut"
class AdsManger;

class WinPanel : public UpgradeScreen {
public:
    static constexpr const char* AttackVideo = "成功界面升级攻击力";
    static constexpr const char* SpeedVideo = "成功界面升级攻击速度";
    static constexpr const char* DoubleVideo = "胜利结算界面双倍领取";
    static constexpr const char* SkinVideo = "关卡视频解锁武器皮肤";
    static constexpr int WeaponSkins = 8;
    static constexpr int ShareGold = 100;
    static constexpr float BarDelay = 0.5f;  // before the bar starts filling
    static constexpr float BarStep = 0.02f;  // between two points of progress
    static constexpr float ShineStep = 3;    // degrees a physics step

    static inline float ProgressMaxNum = 100;
    static inline float ProgressNum = 0;  // weapon-skin progress, 0 .. 100

    int GoldNum = 0;  // end gold of the run
    Ref<Text> RewardGold;
    Ref<Text> AdsRewardGold;
    Ref<Text> MultipleTxt;
    int AdsRewardGoldNum = 0;  // what the video pays: the whole part of multiple x GoldNum
    Ref<Image> ProgressBg;     // the skin's silhouette
    Ref<Image> ProgressBar;    // its filling picture
    Ref<Text> ProgressBarTxt;
    std::vector<int> LockPullLabel = {0, 1, 2, 3, 4, 5, 6, 7};  // weapon skins not obtained
    int lockskinId = 0;                                         // the skin worked towards
    std::vector<SpriteRef> WholeSkinImg;                        // by skin id: the bar picture
    std::vector<SpriteRef> WholeSkinImgBg;                      // the silhouette
    std::vector<SpriteRef> WholeCompleteSkinImg;                // the finished picture shown at 100
    std::vector<std::string> AmsName_EN = {"water guns", "submachine", "shotgun",     "Gatling",
                                           "pulse",      "Carbine",    "machine gun", "rpg"};
    std::vector<std::string> AmsName_CN = {"高压水枪", "冲锋枪", "猎枪",   "加特林",
                                           "脉冲枪",   "卡宾枪", "重机枪", "火箭筒"};
    Ref<Text> AmsName;
    Ref<Text> AmsName_1;
    Ref<GameObject> AmsLock;  // the new-skin window
    Ref<Transform> AmsLockEffect;
    Ref<GameObject> bottom;  // collect and video
    Ref<GameObject> OneObj;
    Ref<GameObject> TwoObj;
    int change_speed = 25;  // progress points a win adds

    WinPanel() : UpgradeScreen(AttackVideo, SpeedVideo, true) {}

    // The first win screen created; nullptr once it has gone.
    static WinPanel* Instance();

    void OnNextStep();
    void OnGetGold();
    void OnAds();
    void OnAdsLockSkill();
    void OnAmsLockClose();
    void OnShareBut();

    void LocaPullLabelSkin();
    void YnchiProgressBg();
    Routine Change();
    void IsSkillLock();
    void AdsLockSkillCallBack();
    void OnAdscallback();

    // After leaving, on a day on which the sign-in reward was taken: the reward box opens
    // when the stored (already advanced) level is one more than a multiple of 3.
    static bool TreasureChestDue(int level);
    // On step two: the card flop opens on such a day when the level is odd and not one more
    // than a multiple of 3.
    static bool FlopDue(int level, bool signedInToday);
    // Whether today's sign-in reward has been taken (the sign-in panel's own check, which
    // also sets its buttons).
    static bool SignedInToday();
    // Whether the roulette has some sector marked as won.
    static bool RouletteWonOnce();
    // "x1", "x1.5" ...: the number as the default formatting writes it.
    static std::string Multiple(float value);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;

private:
    void AdvanceLevel();
    void Leave();
    void ReturnFlow();
    void ShowSkinName();
    void ShowProgress();
    void RefreshReward();
    // Opens a reward feature through the dispatcher.
    static void OpenReward(void (AdsManger::*feature)());
    static void SetSprite(const Ref<Image>& image, const std::vector<SpriteRef>& pictures, int id);
    static bool Contains(const std::vector<int>& ids, int id);

    static inline Ref<WinPanel> _instance;
    Ref<GameObject> _advancedFor;  // the level whose win already stored the next level
    bool _onStepTwo = false;
    RoutineHandle _bar;
};
