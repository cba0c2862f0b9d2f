#include <gtest/gtest.h>

#include <string>

#include "core/PlayeData.h"
#include "game/ui/MainScene.h"
#include "platform/log/Log.h"
#include "platform/store/FileSizeLimit.h"
#include "ui/SaveTips.h"
#include "ui/TipsUI.h"

namespace {

// The home screen of the game's own Main scene over a store whose disk may fill.
class SaveTipsScene : public MainScene {
protected:
    // Tips on screen now with the save notice's words, in either language.
    int Told() {
        int told = 0;
        for (TipsUI* tips : FindObjectsOfType<TipsUI>()) {
            const Text* text = tips->GetGameObject().GetComponentInChildren<Text>(true);
            told += text && (text->text == SaveTips::EnText || text->text == SaveTips::CnText);
        }
        return told;
    }
    // A write the disk refuses: the store stops saving.
    void FillTheDisk() {
        LogCapture log;
        FileSizeLimit full(1);
        PlayeData::SetGold(PlayeData::GetGold() + 10, 1);
    }
};

}  // namespace

TEST_F(SaveTipsScene, TellsOnceForEachStretchTheStoreCannotSave) {
    ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
    Quiet(190);  // the first load's cover has gone
    ASSERT_TRUE(Showing("MainPanel"));
    EXPECT_EQ(Told(), 0) << "a store that saves says nothing";

    FillTheDisk();
    Quiet(1);
    EXPECT_EQ(Told(), 1);
    FillTheDisk();  // more progress held: no second notice
    Quiet(150);
    EXPECT_EQ(Told(), 0) << "the tip went after its 2 s and did not come back";
    Press("En_SkinBut");
    Press("SkinCloseBut");
    ASSERT_TRUE(Showing("MainPanel"));
    Quiet(5);
    EXPECT_EQ(Told(), 0) << "coming back to the home screen does not tell again";

    ASSERT_TRUE(store->Flush());
    FillTheDisk();
    Quiet(1);
    EXPECT_EQ(Told(), 1) << "a new stretch after the store saved again is told again";
}

TEST_F(SaveTipsScene, WaitsForTheLoadingScreenToGo) {
    // A store that cannot save from the start: told when the home screen is first seen.
    FillTheDisk();
    ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
    Quiet(150);
    ASSERT_TRUE(Showing("LoadPanel"));
    EXPECT_EQ(Told(), 0) << "under the loading screen it would go unseen";
    Quiet(40);
    ASSERT_FALSE(Showing("LoadPanel"));
    EXPECT_EQ(Told(), 1);
}
