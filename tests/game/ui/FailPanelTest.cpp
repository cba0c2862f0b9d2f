/*
 * Checks the screen shown after a lost run: buying upgrades with gold or a video, what each
 * showing reports and displays, and the way back home. A test boots the scene, stores levels and
 * gold, calls Lose to bring up the panel, then presses a button or closes it. Stored values are
 * set before Lose because the panel is filled from them when it shows. Closing and settling
 * returns to the home screen, so one scene can serve several cases in a row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/WinFailFixture.h"

namespace {

using FailPanelTest = WinFailFixture;

TEST_F(FailPanelTest, UpgradesChargeTheGoldOrPlayAVideoThatUpgradesForFree) {
    struct Case {
        const char* name;
        const char* button;
        HostMode mode;
        int level;  // stored before the press
        int gold;
        int levelAfter;
        int goldAfter;
        std::string priceAfter;
        const char* videoType;  // statistic of a watched video, or nullptr for none
        bool videoFaceAfter;    // the button's face in the next frame
    };
    // An upgrade costs 50 times its current level, so attack 3 costs 150: 149 gold is one short
    // and 150 just enough. The face afterwards depends on the next price. Speed 2 with 500 gold
    // pays 100 and keeps 400, which covers the next 150, so the pay face stays. A video that fails
    // or never ends changes neither level nor gold and sends no statistic.
    const Case cases[] = {
        {"attack 3, 149 gold", "FailAttackBut", HostMode::Success, 3, 149, 4, 149, "200",
         "失败界面升级攻击力", true},
        {"attack 3, 150 gold", "FailAttackBut", HostMode::Success, 3, 150, 4, 0, "200", nullptr, true},
        {"attack 3, video fails", "FailAttackBut", HostMode::Fail, 3, 149, 3, 149, "150", nullptr, true},
        {"attack 3, video never ends", "FailAttackBut", HostMode::Never, 3, 149, 3, 149, "150", nullptr,
         true},
        {"speed 2, 500 gold", "FailSpeedBut", HostMode::Success, 2, 500, 3, 400, "150", nullptr, false},
        {"speed 5, no gold", "FailSpeedBut", HostMode::Success, 5, 0, 6, 0, "300", "失败界面升级攻击速度",
         true},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool attack = std::string(c.button) == "FailAttackBut";
        // The upgrade not under test is held at 1, so a button that raises the wrong one is
        // caught.
        PlayeData::SetAttackNum(attack ? c.level : 1);
        PlayeData::SetAttackSpeedNum(attack ? 1 : c.level);
        PlayeData::SetGold(c.gold, 1);
        host.SetMode(c.mode);
        Lose();
        ASSERT_TRUE(Showing("FailPanel"));
        // Showing the panel already sends a statistic and asks for an interstitial. Clearing after
        // Lose leaves only what the press causes.
        host.ClearCalls();
        Press(c.button, 3);
        EXPECT_EQ(attack ? PlayeData::GetAttackNum() : PlayeData::GetAttackSpeedNum(), c.levelAfter);
        EXPECT_EQ(attack ? PlayeData::GetAttackSpeedNum() : PlayeData::GetAttackNum(), 1)
            << "the other stays";
        EXPECT_EQ(PlayeData::GetGold(), c.goldAfter);
        EXPECT_EQ((attack ? fail->AttackGoldNum : fail->SpeedGoldNum)->text, c.priceAfter);
        EXPECT_EQ((attack ? fail->AttackNum : fail->SpeedNum)->text, "Lv" + std::to_string(c.levelAfter));
        EXPECT_EQ(HostCalls("ShowVideo"), c.gold < c.level * 50 ? 1 : 0) << "a video only when gold is short";
        std::vector<std::string> sent = Statistics();
        if (c.videoType)
            EXPECT_EQ(sent, std::vector<std::string>{std::string("视频/") + c.videoType + "/1"});
        else
            EXPECT_TRUE(sent.empty()) << sent.front();
        // Index 0 is the face for paying and 1 the face for a video; exactly one of them may be
        // visible.
        const std::vector<Ref<GameObject>>& faces = attack ? fail->AttackAds : fail->AttackSpeedAds;
        EXPECT_EQ(Shown(faces[1]), c.videoFaceAfter);
        EXPECT_EQ(Shown(faces[0]), !c.videoFaceAfter);
        Press("FailCloseBut");
        Settle();
    }
}

TEST_F(FailPanelTest, EveryShowingReportsTheLossAsksForAnInterstitialAndShowsTheLevels) {
    struct Case {
        int chinese;
        int level;
        int attack;
        int speed;
    };
    // Attack and speed differ within each case, so swapped labels would fail: attack 2 costs 100
    // while speed 7 costs 350.
    const Case cases[] = {{0, 2, 2, 7}, {1, 3, 10, 1}};
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chinese ? "Chinese" : "English");
        GameManger::isChineseVersionID = c.chinese;
        PlayeData::SetAttackNum(c.attack);
        PlayeData::SetAttackSpeedNum(c.speed);
        PlayeData::SetLevel(c.level);
        PlayeData::SetGold(1234, 1);
        // The second loss of the same level must report and ask again just like the first, with
        // nothing held back as a repeat.
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE("failure " + std::to_string(time) + " of the same level");
            host.ClearCalls();
            Lose();
            EXPECT_EQ(Statistics(), std::vector<std::string>{"关卡" + std::to_string(c.level) + "/失败/1"});
            EXPECT_EQ(HostCalls("ShowChaPing"), 1) << "the scene's plan caps no interstitial";
            EXPECT_EQ(fail->AttackNum->text, "Lv" + std::to_string(c.attack));
            EXPECT_EQ(fail->SpeedNum->text, "Lv" + std::to_string(c.speed));
            EXPECT_EQ(fail->AttackGoldNum->text, std::to_string(c.attack * 50));
            EXPECT_EQ(fail->SpeedGoldNum->text, std::to_string(c.speed * 50));
            EXPECT_EQ(fail->GoldText->text, "1234");
            EXPECT_EQ(Shown(fail->Cn_Image), c.chinese == 1);
            EXPECT_EQ(Shown(fail->En_Image), c.chinese == 0);
            Press("FailCloseBut");
            Settle();
        }
    }
}

TEST_F(FailPanelTest, CloseClearsTheEnemiesAndReloadsTheSameLevelBehindTheHomeScreen) {
    Boot();
    PlayeData::SetLevel(3);
    // Loads the level just stored, so that the copy lost below is level 3 and its replacement can
    // be compared with it.
    game->LoadLevel();
    Settle();
    Ref<GameObject> lost = game->LeveObj;
    ASSERT_TRUE(lost);
    Lose();
    ASSERT_TRUE(Showing("FailPanel"));
    GameObject& straggler = Create("Straggler");
    straggler.SetTag("Enemy");
    // A Ref reads as false once its object is destroyed, which is how this enemy and the lost
    // level are checked after the reload.
    Ref<GameObject> enemy = &straggler;
    Transform& rig = *fail->CameraObj;
    // Moved well away from home, so the camera check can't pass by chance.
    rig.SetPosition({3, 20, -40});
    // Called directly, with no frame after it: camera, panels and the end of the run must change
    // within the call. Destroyed objects are looked at only after two frames.
    fail->OnClose();
    EXPECT_LT(Vec3::Distance(rig.Position(), UpgradeScreen::HomeCameraPosition), 0.001f);
    EXPECT_TRUE(Showing("MainPanel"));
    EXPECT_FALSE(Showing("FailPanel"));
    EXPECT_FALSE(game->IsGamePlay) << "the reload ends the run";
    Quiet(2);
    EXPECT_FALSE(enemy) << "enemies left over are destroyed";
    EXPECT_EQ(PlayeData::GetLevel(), 3) << "a failure never changes the stored level";
    EXPECT_EQ(game->LoadedLevelNumber(), 3);
    EXPECT_TRUE(game->LeveObj);
    EXPECT_FALSE(lost) << "the lost level went, a fresh copy of it came";
}

}  // namespace
