#include <gtest/gtest.h>

#include <optional>

#include "ads/PlanManager.h"
#include "core/LoadPanel.h"
#include "game/GameFixture.h"
#include "platform/host/Host.h"
#include "platform/ui/UI.h"

namespace {

// The loading screen with a fill bar, and a remote plan that grants the start-of-game
// video once, so each ask that reaches it shows as a "ShowVideo" to the host.
class LoadPanelTest : public GameFixture {
protected:
    LoadPanelTest() {
        Host::SetCurrent(&host);
        plan = &Create("PlanManager").AddComponent<PlanManager>();
        plan->MoreAD[PlanManager::MORE_GameStar] = 1;
        GameObject& made = Create("Canvas");
        made.AddComponent<Canvas>();
        canvas = &made;
        MakeScreen();
    }
    ~LoadPanelTest() override { Host::SetCurrent(nullptr); }

    // A loading screen never shown yet, with a fill bar.
    void MakeScreen() {
        screen = &engine.GetScene().CreateObject("LoadPanel", &canvas->GetTransform());
        screen->AddComponent<RectTransform>();
        screen->SetActive(false);
        GameObject& bar = engine.GetScene().CreateObject("Bar", &screen->GetTransform());
        bar.AddComponent<RectTransform>();
        auto& image = bar.AddComponent<Image>();
        panel = &screen->AddComponent<LoadPanel>();
        panel->ProgressBar = image;
    }

    struct Showing {
        float hiddenAfter = 0;            // seconds from the activation
        std::optional<float> askedAfter;  // when the plan played its video
    };
    // Shows the screen and runs frames of `dt` until it hides itself (10 s at most).
    Showing Show(float dt) {
        host.ClearCalls();
        screen->SetActive(true);
        Showing seen;
        while (screen->ActiveSelf() && seen.hiddenAfter < 10) {
            Frames(1, dt);
            seen.hiddenAfter += dt;
            if (!seen.askedAfter && Asks() > 0) seen.askedAfter = seen.hiddenAfter;
        }
        return seen;
    }
    int Asks() {
        int n = 0;
        for (const HostCall& call : host.Calls()) n += call.method == "ShowVideo";
        return n;
    }

    ScriptedHost host{HostMode::Never};
    PlanManager* plan = nullptr;
    GameObject* canvas = nullptr;
    GameObject* screen = nullptr;
    LoadPanel* panel = nullptr;
};

// The screen was timed at 60 Hz, where a tick's wait of 0.02 s took two frames and one of
// 0.01 s one: 100 ticks are 10/3 s on the first showing and 5/3 s later, then 0.3 s.
constexpr float FirstTicks = 100 / 30.0f;
constexpr float LaterTicks = 100 / 60.0f;
constexpr float HideDelay = 0.3f;

TEST_F(LoadPanelTest, FirstShowingCountsItsTicksAsksThePlanThenHides) {
    Frames(1);
    Showing first = Show(1 / 60.0f);
    ASSERT_TRUE(first.askedAfter) << "the start-of-game video is asked for on the first showing";
    EXPECT_NEAR(*first.askedAfter, FirstTicks, 0.01f);
    EXPECT_NEAR(first.hiddenAfter, FirstTicks + HideDelay, 0.01f);
    EXPECT_EQ(Asks(), 1);
    EXPECT_FALSE(screen->ActiveSelf());
}

TEST_F(LoadPanelTest, LaterShowingsAreShorterAndNeverAskAgain) {
    Frames(1);
    Show(1 / 60.0f);
    for (int showing = 2; showing <= 4; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        Showing later = Show(1 / 60.0f);
        EXPECT_NEAR(later.hiddenAfter, LaterTicks + HideDelay, 0.01f);
        EXPECT_FALSE(later.askedAfter);
    }
}

// The run starts when the screen has gone, so it must go at the same moment at any rate:
// at 30 Hz two of the later showing's ticks pass in one frame.
TEST_F(LoadPanelTest, LastsAsLongAtEveryFrameRate) {
    Frames(1);
    for (int fps : {30, 50, 60, 120, 240}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        MakeScreen();
        float dt = 1.0f / float(fps);
        EXPECT_NEAR(Show(dt).hiddenAfter, FirstTicks + HideDelay, dt) << "the first showing";
        EXPECT_NEAR(Show(dt).hiddenAfter, LaterTicks + HideDelay, dt) << "a later one";
    }
}

TEST_F(LoadPanelTest, HiddenEarlyStartsOverAndStillCountsAsTheFirst) {
    Frames(1);
    screen->SetActive(true);
    Frames(150, 0.01f);  // 1.5 s: not yet through the 100 ticks
    screen->SetActive(false);
    Frames(10, 0.01f);
    EXPECT_EQ(Asks(), 0);
    Showing again = Show(1 / 240.0f);
    ASSERT_TRUE(again.askedAfter);
    EXPECT_NEAR(*again.askedAfter, FirstTicks, 0.01f) << "counted from the new showing";
    EXPECT_NEAR(again.hiddenAfter, FirstTicks + HideDelay, 0.01f);
}

TEST_F(LoadPanelTest, BarFillsWithTheTicks) {
    Frames(1);
    screen->SetActive(true);
    Frames(1, 0.005f);
    EXPECT_LT(panel->ProgressBar->FillAmount(), 0.02f);
    EXPECT_EQ(panel->ProgressBar->type, Image::Type::Filled) << "a bar that fills, not one drawn whole";
    Frames(333, 0.005f);  // half the first showing's ticks
    EXPECT_NEAR(panel->ProgressBar->FillAmount(), 0.5f, 0.02f);
    Frames(340, 0.005f);
    EXPECT_EQ(panel->ProgressBar->FillAmount(), 1.0f) << "full while the screen waits to hide";
}

TEST_F(LoadPanelTest, HidesWithoutARemotePlan) {
    Destroy(*plan);
    Frames(1);
    EXPECT_NEAR(Show(1 / 60.0f).hiddenAfter, FirstTicks + HideDelay, 0.01f);
    EXPECT_NEAR(Show(1 / 60.0f).hiddenAfter, LaterTicks + HideDelay, 0.01f);
}

}  // namespace
