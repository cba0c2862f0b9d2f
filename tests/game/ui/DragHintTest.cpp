#include <gtest/gtest.h>

#include <string>

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "game/ui/MainScene.h"
#include "platform/render/Screen.h"
#include "ui/DragHint.h"

namespace {

// The game's own Main scene with level 1, the home screen's start pressed as a finger would.
class DragHintRun : public MainScene {
protected:
    // The hint as the player sees it: its picture and text on screen.
    bool HintShown() {
        const DragHint* hint = FindObjectOfType<DragHint>(true);
        EXPECT_NE(hint, nullptr) << "the battle screen carries the hint";
        return hint && hint->Showing();
    }
    std::string HintText() {
        const DragHint* hint = FindObjectOfType<DragHint>(true);
        const Text* label = hint && hint->Hint ? hint->Hint->GetComponentInChildren<Text>() : nullptr;
        return label ? label->text : "no label";
    }
    // A finger from the screen's middle, `dx` pixels a frame for `frames` frames, lifted.
    void Finger(float dx, int frames) {
        Vector2 at{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
        Input::FeedPointerDown(at);
        Quiet(1);
        for (int i = 0; i < frames; ++i) {
            at.x += dx;
            Input::FeedPointerMove(at);
            Quiet(1);
        }
        Input::FeedPointerUp(at);
        Quiet(1);
    }
};

}  // namespace

// The hint waits for the player's first steer: shown at a run's start, kept through a tap
// and through a run restarted without steering, gone from the first sideways drag on, and
// not shown on any later run once the store knows the player steers. Never on the home
// screen.
TEST_F(DragHintRun, ShowsFromTheRunsStartUntilTheFirstSteerAndNeverAfter) {
    ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
    Quiet(190);  // the first load's cover has gone
    EXPECT_FALSE(HintShown()) << "the home screen";
    Press("StartGameBut");
    ASSERT_TRUE(GameManger::Instance()->IsGamePlay);
    EXPECT_TRUE(HintShown()) << "the run's start";
    EXPECT_EQ(HintText(), "Drag to steer");
    Finger(0, 0);
    Quiet(30);
    EXPECT_TRUE(HintShown()) << "a tap steers nothing";

    Press("RestartButton");
    Quiet(130);
    EXPECT_FALSE(HintShown()) << "back on the home screen";
    Press("StartGameBut");
    EXPECT_TRUE(HintShown()) << "the player has still not steered";
    EXPECT_EQ(PlayeData::GetSteered(), 0);

    Finger(20, 6);
    EXPECT_FALSE(HintShown()) << "the first drag";
    EXPECT_EQ(PlayeData::GetSteered(), 1);
    Quiet(50);
    EXPECT_FALSE(HintShown()) << "the rest of the run";

    Press("RestartButton");
    Quiet(130);
    Press("StartGameBut");
    ASSERT_TRUE(GameManger::Instance()->IsGamePlay);
    EXPECT_FALSE(HintShown()) << "a player who has steered before";
}

// At the finish the crowd walks to its end places by itself: nothing is left to steer, so
// the hint goes, and the player still counts as one who has never steered.
TEST_F(DragHintRun, GoesAtTheFinishOfARunThatNeverSteered) {
    ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
    Quiet(190);  // the first load's cover has gone
    Press("StartGameBut");
    ASSERT_TRUE(HintShown());
    for (int frame = 0; frame < 60 * 50 && !LevelManger::Instance()->PlayerIsEnd; ++frame) Quiet(1);
    ASSERT_TRUE(LevelManger::Instance()->PlayerIsEnd) << "the crowd reached the finish within a minute";
    Quiet(1);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(PlayeData::GetSteered(), 0);
}

// The hint speaks the game's language, as the other texts of the battle screen do.
TEST_F(DragHintRun, ReadsInTheGamesLanguage) {
    ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
    Quiet(190);  // the first load's cover has gone
    GameManger::isChineseVersionID = 1;
    Press("StartGameBut");
    ASSERT_TRUE(HintShown());
    EXPECT_EQ(HintText(), "拖动转向");
}
