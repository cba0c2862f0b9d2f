#include <gtest/gtest.h>

#include "ads/PlanManager.h"
#include "core/UIManger.h"
#include "game/GameFixture.h"
#include "ui/MainPanel.h"

using MainSceneCoins = GameFixture;

// A reward granted on the home screen sends its coins to the home screen's gold counter:
// ten coins are on their way there (the effect is not skipped), and the credit waits
// until the last one has arrived.
TEST_F(MainSceneCoins, AGrantsCoinsFlyToTheHomeScreensGoldCounter) {
    Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
    engine.SetSceneLoader(Resources::LoadSceneInto);
    ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
    Frames(3);
    PlanManager* plan = PlanManager::Instance();
    UIManger* ui = UIManger::Instance();
    ASSERT_TRUE(plan && ui && ui->MainPanel);
    MainPanel* home = ui->MainPanel->GetComponent<MainPanel>();
    ASSERT_TRUE(home && home->GoldText);
    ASSERT_TRUE(plan->_endTran) << "the scene gives the coins no target, so every fly-in is skipped";
    Transform& target = *plan->_endTran;
    EXPECT_EQ(target.Parent(), home->GoldText->GetTransform().Parent()) << "the coins land beside the gold";
    EXPECT_TRUE(target.GetGameObject().ActiveInHierarchy()) << "the coins are seen over the home screen";

    size_t before = target.Children().size();
    int credited = 0;
    plan->CreateEffectGold(ui->MainPanel.Get(), [&] { ++credited; });
    Frames(2);
    EXPECT_EQ(target.Children().size(), before + 10);
    EXPECT_EQ(credited, 0) << "the credit waits for the coins";
    Frames(70);  // the slowest coin: 0.6 s out, 0.6 s in
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(target.Children().size(), before) << "each coin goes when it arrives";
}
