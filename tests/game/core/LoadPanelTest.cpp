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
        GameObject& canvas = Create("Canvas");
        canvas.AddComponent<Canvas>();
        screen = &engine.GetScene().CreateObject("LoadPanel", &canvas.GetTransform());
        screen->AddComponent<RectTransform>();
        screen->SetActive(false);
        GameObject& bar = engine.GetScene().CreateObject("Bar", &screen->GetTransform());
        bar.AddComponent<RectTransform>();
        auto& image = bar.AddComponent<Image>();
        panel = &screen->AddComponent<LoadPanel>();
        panel->ProgressBar = image;
    }
    ~LoadPanelTest() override { Host::SetCurrent(nullptr); }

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
    GameObject* screen = nullptr;
    LoadPanel* panel = nullptr;
};

TEST_F(LoadPanelTest, FirstShowingCountsTwoSecondsAsksThePlanThenHides) {
    Frames(1);
    Showing first = Show(0.005f);
    ASSERT_TRUE(first.askedAfter) << "the start-of-game video is asked for on the first showing";
    EXPECT_NEAR(*first.askedAfter, 2.0f, 0.03f);
    EXPECT_NEAR(first.hiddenAfter, 2.3f, 0.04f);
    EXPECT_EQ(Asks(), 1);
    EXPECT_FALSE(screen->ActiveSelf());
}

TEST_F(LoadPanelTest, LaterShowingsAreShorterAndNeverAskAgain) {
    Frames(1);
    Show(0.005f);
    for (int showing = 2; showing <= 4; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        Showing later = Show(0.005f);
        EXPECT_NEAR(later.hiddenAfter, 1.3f, 0.04f);
        EXPECT_FALSE(later.askedAfter);
    }
}

TEST_F(LoadPanelTest, EachTickTakesAtLeastAFrame) {
    // At 50 frames a second the 0.01 s ticks of later showings cost a frame each.
    Frames(1);
    struct Case {
        float dt;
        float first;
        float later;
    };
    for (const Case c : {Case{0.02f, 2.3f, 2.3f}, Case{0.05f, 5.3f, 5.3f}}) {
        SCOPED_TRACE("dt " + std::to_string(c.dt));
        EXPECT_NEAR(Show(c.dt).hiddenAfter, c.first, 2.5f * c.dt);
        EXPECT_NEAR(Show(c.dt).hiddenAfter, c.later, 2.5f * c.dt);
    }
}

TEST_F(LoadPanelTest, HiddenEarlyStartsOverAndStillCountsAsTheFirst) {
    Frames(1);
    screen->SetActive(true);
    Frames(150, 0.01f);  // 1.5 s: not yet through the 100 ticks
    screen->SetActive(false);
    Frames(10, 0.01f);
    EXPECT_EQ(Asks(), 0);
    Showing again = Show(0.005f);
    ASSERT_TRUE(again.askedAfter);
    EXPECT_NEAR(*again.askedAfter, 2.0f, 0.03f) << "counted from the new showing";
    EXPECT_NEAR(again.hiddenAfter, 2.3f, 0.04f);
}

TEST_F(LoadPanelTest, BarFillsWithTheTicks) {
    Frames(1);
    screen->SetActive(true);
    Frames(1, 0.005f);
    EXPECT_LT(panel->ProgressBar->FillAmount(), 0.02f);
    EXPECT_EQ(panel->ProgressBar->type, Image::Type::Filled) << "a bar that fills, not one drawn whole";
    Frames(200, 0.005f);  // 1 s of the first showing's 2
    EXPECT_NEAR(panel->ProgressBar->FillAmount(), 0.5f, 0.02f);
    Frames(220, 0.005f);
    EXPECT_EQ(panel->ProgressBar->FillAmount(), 1.0f) << "full while the screen waits to hide";
}

TEST_F(LoadPanelTest, HidesWithoutARemotePlan) {
    Destroy(*plan);
    Frames(1);
    EXPECT_NEAR(Show(0.005f).hiddenAfter, 2.3f, 0.04f);
    EXPECT_NEAR(Show(0.005f).hiddenAfter, 1.3f, 0.04f);
}

}  // namespace
