#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManger.h"
#include "core/PlayeData.h"
#include "core/UIManger.h"
#include "game/ui/MainScene.h"
#include "ui/MainPanel.h"

namespace {

// The home screen and the loading screen of the game's own Main scene.
class HomeScene : public MainScene {};

TEST_F(HomeScene, LoadingGivesWayToTheHomeScreenAndItsCrowd) {
    ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
    MainPanel* home = FindObjectOfType<MainPanel>();
    ASSERT_NE(home, nullptr);
    Quiet(150);
    EXPECT_TRUE(Showing("LoadPanel")) << "the first load is covered for 3.6 s";
    Quiet(40);
    EXPECT_FALSE(Showing("LoadPanel"));
    EXPECT_TRUE(Showing("MainPanel"));
    GameManger* game = GameManger::Instance();
    EXPECT_EQ(game->TeammateList.size(), 1u) << "role level 1, no elite yet";
    EXPECT_EQ(home->GoldText->text, "0");
    EXPECT_EQ(home->RoleGold->text, "50");
    EXPECT_EQ(home->AddGoldLvl->text, "5$");
    EXPECT_TRUE(home->RoleGoldAds[1]->ActiveInHierarchy()) << "no gold yet: the video face";
}

TEST_F(HomeScene, ButtonsDriveUpgradesAndTheStart) {
    ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
    Quiet(190);  // the first load's cover has gone
    PlayeData::SetGold(200, 1);
    Quiet(1);
    Press("AddRoleBut");
    EXPECT_EQ(PlayeData::GetAddRoleLvl(), 2);
    EXPECT_EQ(PlayeData::GetGold(), 150);
    Press("AddGoldBut");  // 50 for the next gold level
    EXPECT_EQ(PlayeData::GetAddGoldLvl(), 10);
    EXPECT_EQ(PlayeData::GetGold(), 100);
    Press("AddEliteBut");  // 350: short, so a video pays
    EXPECT_EQ(PlayeData::GetAddEliteLvl(), 2);
    GameManger* game = GameManger::Instance();
    EXPECT_EQ(game->TeammateList.size(), 3u);
    Press("StartGameBut");
    EXPECT_TRUE(game->IsGamePlay);
    EXPECT_TRUE(Showing("BattlePanel"));
    EXPECT_FALSE(Showing("MainPanel"));
}

TEST_F(HomeScene, SettingsButtonOpensTheSettingsScreen) {
    ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
    Quiet(190);  // the first load's cover has gone
    Press("SetBut");
    EXPECT_TRUE(Showing("SetPanel"));
    EXPECT_FALSE(Showing("MainPanel"));
}

// The skins screen opens on its weapon page, and its back button leads home with the camera
// out of the skin view and the starting crowd as it was (not built again), ready for a run.
TEST_F(HomeScene, SkinsScreenOpensOnWeaponsAndItsBackButtonReturnsHomeToTheSameCrowd) {
    ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
    Quiet(190);  // the first load's cover has gone
    GameManger* game = GameManger::Instance();
    std::vector<Ref<GameObject>> crowd = game->TeammateList;
    ASSERT_FALSE(crowd.empty());
    Press("En_SkinBut");
    ASSERT_TRUE(Showing("SkinPanel"));
    EXPECT_FALSE(Showing("MainPanel"));
    EXPECT_TRUE(UIManger::Instance()->IsSkin) << "the camera takes the skin view";
    const GameObject* weapons = GameObject::Find("WeaponObj");
    ASSERT_TRUE(weapons && weapons->ActiveInHierarchy());

    Press("SkinCloseBut");
    EXPECT_FALSE(Showing("SkinPanel"));
    EXPECT_TRUE(Showing("MainPanel"));
    EXPECT_FALSE(UIManger::Instance()->IsSkin) << "the camera goes back to the home view";
    EXPECT_TRUE(game->CloseSkinPanel);
    Quiet(30);
    EXPECT_EQ(game->TeammateList, crowd) << "the starting crowd is not built again";
    for (const Ref<GameObject>& stickman : crowd) EXPECT_TRUE(stickman);
    Press("StartGameBut");
    EXPECT_TRUE(game->IsGamePlay) << "the run starts after the skins screen";
}

}  // namespace
