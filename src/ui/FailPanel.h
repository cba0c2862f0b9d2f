#pragma once
#include "platform/core/Ref.h"
#include "ui/UpgradeScreen.h"

// The screen of a lost run. Each showing reports the failure to the host's statistics,
// asks the plan for an interstitial and an end-of-game video, and offers the two combat
// upgrades. Closing it clears the enemies left and reloads the same level behind the
// home screen: a failure never changes the stored level.
//
//   UIManger::Instance()->FailPanel->SetActive(true);   // what the game controller does
//   "onClickMethods": ["OnClose"]                         // the close button
class FailPanel : public UpgradeScreen {
public:
    static constexpr const char* AttackVideo = "失败界面升级攻击力";
    static constexpr const char* SpeedVideo = "失败界面升级攻击速度";

    FailPanel() : UpgradeScreen(AttackVideo, SpeedVideo, false) {}

    // The first fail screen created; nullptr once it has gone.
    static FailPanel* Instance();

    void OnClose();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void DescribeMethods(MethodTable& table) override;

private:
    static inline Ref<FailPanel> _instance;
};
