#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class GeneratePos;

// The home screen between runs. Each showing builds the starting crowd on the level's
// formation (one ordinary stickman per role level, elites by the elite level, the two
// kinds alternating), shows the gold and the upgrade prices, and sells the role, gold
// and elite upgrades: for gold, or for a rewarded video when the gold is short. The start
// buttons hide it and set the crowd running behind the battle HUD.
//
//   Buttons call it by name: "onClickMethods": ["OnStartGame"], "OnUpgradeRoleLvl", ...
//   panel->LoadTeammate(0, 5, 0, true);   // five ordinary stickmen join the crowd now
class MainPanel : public Behaviour {
public:
    Ref<Text> GoldText;
    Ref<Button> AddRoleBut;
    Ref<Button> AddGoldBut;
    Ref<Text> AddRoleLvl;
    Ref<Text> AddGoldLvl;
    Ref<Text> RoleGold;  // price of the next role level, or the top-level word
    Ref<Text> AddGold;   // price of the next gold level
    // Price of the next elite level, by the current elite level.
    std::vector<int> EliteLvlConsume = {0,    350,  500,   800,   1250,  1750,  2500,  3250,  3750,  4500,
                                        6000, 8000, 10000, 12500, 15000, 18000, 21000, 25000, 27500, 30000};
    std::vector<Ref<GameObject>> RoleGoldAds;  // 0 the pay face, 1 the video face
    std::vector<Ref<GameObject>> GoldAds;
    std::vector<Ref<Transform>> AddPos;  // the slots of the load under way
    std::vector<Ref<Transform>> AddObj;  // and their stickmen, pair by pair
    int LoadEliteNum = 0;                // elites the starting crowd has still to place
    int LoadordinaryNum = 0;             // ordinary stickmen it has still to place
    bool IsLoad = false;                 // the starting crowd of this showing is built
    int EquipmentLevl = 0;               // gear tier of the newest elite
    Ref<GameObject> EliteObj;            // the newest elite, whose gear the elite upgrade raises
    int EliteLvel = 2;                   // the stored threshold at which the next elite joins
    Ref<GameObject> En_SkinBut;
    Ref<GameObject> Cn_SkinBut;
    Ref<GameObject> SignInBut;     // shown from level 2
    Ref<GameObject> TurntableBut;  // shown from level 3
    Ref<Transform> StartGameBut;
    Ref<Transform> AdsRoleAddBut;
    int cubeindex = 0;  // names the next formation slot

    // The elite upgrade's own control, which the home screen offers beside the other two.
    Ref<Button> AddEliteBut;
    Ref<Text> AddEliteLvl;
    Ref<Text> EliteGold;                        // price of the next elite level, or the top-level word
    std::vector<Ref<GameObject>> EliteGoldAds;  // 0 the pay face, 1 the video face
    Ref<Text> LevelText;                        // the caption of the level behind the screen

    static constexpr int TopRoleLevel = 20;
    static constexpr int TopEliteLevel = 20;
    static constexpr int RoleUnitPrice = 50;
    static constexpr int GoldUnitPrice = 10;
    static constexpr int GoldLevelStep = 5;
    static constexpr int VideoExtraStickmen = 5;

    void OnStartGame();
    void OnAdsRoleAdd();
    void OnUpgradeRoleLvl();
    void OnUpgradeGoldLvl();
    // Charges EliteLvlConsume[level] and raises the elite level; refuses, changing nothing,
    // at the top level or when the gold does not cover the price.
    void UpgradeEliteLvl();
    // The elite button: pays the price, or offers a video when the gold is short.
    void OnUpgradeEliteLvl();
    void OnOpenSetPanel();
    void OnOpenSkinPanel();
    void OnSignIn();
    void OnTurntable();

    // Adds `count` formation slots and stickmen. Type 0 ordinary, 1 elite when `add` is
    // set (a member joining now); without `add` the starting crowd is built from
    // LoadordinaryNum and LoadEliteNum. Each new stickman walks to its slot in `time` s.
    void LoadTeammate(int type, int count, float time, bool add);

    void UpgradeRoleLvlCallback();
    void UpgradeGoldLvlCallback();
    void UpgradeEliteLvlCallback();  // the elite level rises without a charge
    void AddElite();
    void AdsLoadCallback();
    void UpAdsGoldshow();

    // The gold price of the next elite level; 0 at the top.
    int ElitePrice() const;

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void CountElites(int eliteLevel);
    GameObject* MakeStickman(int type, bool add, int i);
    GameObject* MakeOrdinary();
    GameObject* MakeElite(int gear, bool newest);
    void SeatNewcomers(float time);
    void ReseatOlder(int count);
    // The upgrade pattern: pay `price` and upgrade, or, with too little gold, upgrade for
    // free once a rewarded video has been watched.
    void Buy(int price, void (MainPanel::*upgrade)(), const std::string& videoType);
    void ShowVideo(void (MainPanel::*callback)(), const std::string& type);
    void ShowFaces(const std::vector<Ref<GameObject>>& faces, bool video);
    void ShowTopLevel(Button* button, Text* price, const std::vector<Ref<GameObject>>& faces);
    static void Pulse(Transform& button);

    Ref<GeneratePos> _builtOn;  // the formation the starting crowd went onto
};
