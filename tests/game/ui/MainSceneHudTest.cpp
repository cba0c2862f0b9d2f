#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

    // Every screen the registry holds.
    std::vector<GameObject*> Screens() {
        std::vector<GameObject*> found;
        for (const Ref<GameObject>* screen :
             {&ui->MainPanel, &ui->SetPanel, &ui->SkinPanel, &ui->WinPanel, &ui->FailPanel, &ui->BattlePanel,
              &ui->Exhibition, &ui->LoadPanel}) {
            EXPECT_TRUE(*screen) << "every screen is wired";
            if (*screen) found.push_back(screen->Get());
        }
        return found;
    }

    // The names of `root` and every object below it.
    static std::set<std::string> NamesUnder(GameObject& root) {
        std::set<std::string> names{root.Name()};
        for (Transform* child : root.GetTransform().Children())
            for (const std::string& name : NamesUnder(child->GetGameObject())) names.insert(name);
        return names;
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

TEST_F(MainSceneHud, TheCrowdLabelDrawsUnderEveryScreen) {
    ASSERT_NE(ui, nullptr);
    // Everything showing at once: the label must come first in the canvas's draw list, so
    // whichever screen is up covers it.
    // The skin preview is left out: its layer lets the 3D model through, and the label
    // steps aside while it shows (SkinPanelScene.TheCrowdLabelStepsAsideForThePreview).
    ui->PeopleNumber->SetActive(true);
    for (GameObject* screen : Screens())
        if (screen != ui->Exhibition.Get()) screen->SetActive(true);
    Frames(2);
    std::set<std::string> labelNames = NamesUnder(*ui->PeopleNumber);
    const std::vector<UiDrawItem>& items = engine.GetSystem<CanvasSystem>().DrawList().items;
    int lastLabelItem = -1;
    for (int i = 0; i < int(items.size()); ++i)
        if (labelNames.count(items[size_t(i)].objectName)) lastLabelItem = i;
    ASSERT_GE(lastLabelItem, 0) << "the crowd label is drawn";
    for (GameObject* screen : Screens()) {
        if (screen == ui->Exhibition.Get()) continue;
        std::set<std::string> names = NamesUnder(*screen);
        int first = -1;
        for (int i = 0; i < int(items.size()) && first < 0; ++i)
            if (names.count(items[size_t(i)].objectName) && !labelNames.count(items[size_t(i)].objectName))
                first = i;
        if (first < 0) continue;  // a screen that draws nothing of its own covers nothing
        EXPECT_GT(first, lastLabelItem) << "the crowd label draws over " << screen->Name();
    }
}
