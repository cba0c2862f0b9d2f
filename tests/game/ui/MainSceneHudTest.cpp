/*
 * Loads the real Main scene and checks that the battle and settings panels have their references
 * set and that their buttons work when tapped. The fixture loads the scene, runs two frames and
 * keeps the UIManger, whose panel objects the tests switch by hand. A tap finds its button by
 * object name, so the panel that holds it has to be active first.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManger.h"
#include "core/PlayeData.h"
#include "core/UIManger.h"
#include "game/GameFixture.h"
#include "platform/ui/UI.h"
#include "ui/BattlePanel.h"
#include "ui/SetPanel.h"

namespace {

// The game scene as it ships, with taps played through the UI like a finger.
class MainSceneHud : public GameFixture {
protected:
    // The asset root and the scene loader must be set before the scene is loaded. A failed load is
    // only recorded, because a constructor cannot use ASSERT, so each test checks ui before using
    // it.
    MainSceneHud() {
        Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
        engine.SetSceneLoader(Resources::LoadSceneInto);
        EXPECT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
        Frames(2);
        ui = UIManger::Instance();
    }

    // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
    void Tap(const std::string& name) {
        std::string error;
        ASSERT_TRUE(UiAutomation::Click(name, error)) << error;
        Frames(5);
    }

    UIManger* ui = nullptr;
};

}  // namespace

TEST_F(MainSceneHud, BattlePanelIsWiredAndItsRestartButtonRestarts) {
    ASSERT_NE(ui, nullptr);
    auto* hud = ui->BattlePanel->GetComponent<BattlePanel>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->CameraObj && hud->GoldText && hud->LevelBg && hud->LevelNum && hud->starTranPos &&
                hud->EndPos && hud->IronBallTisp);
    EXPECT_NE(hud->CoinTemplate.Get(), nullptr);
    EXPECT_FALSE(hud->IronBallTisp->GetGameObject().ActiveSelf());
    PlayeData::SetGold(77, 1);
    Create("Enemy").SetTag("Enemy");  // a run with nothing left to fight would be won at once
    ui->MainPanel->SetActive(false);
    // Only two frames have run and the loading screen covers the first load for about 2 s, so it
    // is put away by hand before the tap.
    ui->LoadPanel->SetActive(false);
    ui->BattlePanel->SetActive(true);
    Frames(1);
    EXPECT_EQ(hud->GoldText->text, "77");
    Tap("RestartButton");
    EXPECT_TRUE(ui->MainPanel->ActiveSelf());
    EXPECT_FALSE(ui->BattlePanel->ActiveSelf());
}

TEST_F(MainSceneHud, SettingsButtonsAreWired) {
    ASSERT_NE(ui, nullptr);
    auto* settings = ui->SetPanel->GetComponent<SetPanel>();
    ASSERT_NE(settings, nullptr);
    ui->MainPanel->SetActive(false);
    ui->LoadPanel->SetActive(false);
    ui->SetPanel->SetActive(true);
    Frames(1);
    // In the stored sound setting 0 means on and 1 means off. A tap flips the value and swaps the
    // two faces, and vibration likewise shows its off face at 1.
    ASSERT_EQ(PlayeData::GetSonnd(), 0);
    EXPECT_TRUE(settings->SonndON->ActiveSelf());
    Tap("SonndSwitch");
    EXPECT_EQ(PlayeData::GetSonnd(), 1);
    EXPECT_TRUE(settings->SonndOFF->ActiveSelf());
    EXPECT_FALSE(settings->SonndON->ActiveSelf());
    Tap("VibrationSwitch");
    EXPECT_EQ(PlayeData::GetShock(), 1);
    EXPECT_TRUE(settings->VibrationOFF->ActiveSelf());
    Tap("CloseButton");
    EXPECT_FALSE(ui->SetPanel->ActiveSelf());
    EXPECT_TRUE(ui->MainPanel->ActiveSelf());
}
