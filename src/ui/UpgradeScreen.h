#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/ui/Text.h"
#include "ui/PointerArrowScreen.h"

// What the win and the fail screens share: the gold counter, the two combat upgrades
// (attack power and attack speed) sold for level x GoldNumber gold or, when the gold is
// short, for a rewarded video, the artwork of the game's language and the way back to the
// home screen with the camera put back where the home screen looks from.
//
//   Buttons call them by name: "onClickMethods": ["OnAttackNum"], "OnAttackSpeed"
//   screen->UpAdsGoldshow();   // each button shows its pay face, or its video face when short
class UpgradeScreen : public PointerArrowScreen {
public:
    static constexpr Vector3 HomeCameraPosition{0, 8.27f, 7.29f};
    static constexpr Vector3 HomeCameraAngles{50, 0, 0};

    Ref<Text> GoldText;
    Ref<Transform> CameraObj;  // the main camera rig
    Ref<Text> SpeedNum;        // "Lv" + attack-speed level
    Ref<Text> AttackNum;       // "Lv" + attack-power level
    Ref<Text> SpeedGoldNum;    // price of the next attack-speed level
    Ref<Text> AttackGoldNum;   // price of the next attack-power level
    Ref<GameObject> Cn_Image;
    Ref<GameObject> En_Image;
    int GoldNumber = 50;                          // an upgrade from level L costs L x GoldNumber
    std::vector<Ref<GameObject>> AttackAds;       // 0 the pay face, 1 the video face
    std::vector<Ref<GameObject>> AttackSpeedAds;  // the same for attack speed

    void OnAttackNum();
    void OnAttackSpeed();
    void AttackNumCallback();    // one attack-power level more, free
    void AttackSpeedCallback();  // one attack-speed level more, free
    void UpAdsGoldshow();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;

protected:
    // The video types the host's statistics name the two video upgrades by; a screen
    // that plays the button sound after each upgrade press says so.
    UpgradeScreen(std::string attackVideo, std::string speedVideo, bool pressSound);

    void ShowUpgradeLabels();
    void ShowLanguageArt();
    void ShowGold();
    void ResetCamera();
    // The home screen comes up and this screen goes.
    void ShowHome();

    static void SetText(const Ref<Text>& label, const std::string& text);
    static void SetActive(const Ref<GameObject>& object, bool active);
    static void PlayButton();
    // A rewarded video of that type; `success` (or `fail`) runs on this screen when the
    // host answers, unless the screen has gone by then.
    using ScreenAction = std::function<void(UpgradeScreen&)>;
    void ShowVideo(ScreenAction success, const std::string& type, ScreenAction fail = {});

private:
    void Upgrade(int level, void (UpgradeScreen::*callback)(), const std::string& video);
    static void ShowFaces(const std::vector<Ref<GameObject>>& faces, bool video);

    std::string _attackVideo;
    std::string _speedVideo;
    bool _pressSound;
};
