#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/MainScene.h"
#include "platform/ui/Canvas.h"
#include "ui/AboutCo.h"
#include "ui/TouchCo.h"

namespace {

// The home screen of the game's own Main scene, tapped on its level caption as a finger
// would: the hidden button sits over it.
class AboutPanel : public MainScene {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.LoadSceneNow("Main")) << Resources::LastError();
        Quiet(190);  // the first load's cover has gone
    }
    // A tap on the hidden button, then `gap` seconds of frames before the next one.
    void Tap(float gap) {
        std::string error;
        ASSERT_TRUE(UiAutomation::Click("AboutTouch", error)) << error;
        Quiet(static_cast<int>(gap / 0.02f + 0.5f));
    }
    void Taps(int count, float gap) {
        for (int i = 0; i < count; ++i) Tap(gap);
    }
    size_t Panels() { return engine.GetScene().FindObjectsOfType<AboutCo>().size(); }
    // Past the panel's first second, a tap on it closes it.
    void CloseAll() {
        while (Panels() > 0) {
            Quiet(55);
            Press("About");
        }
    }
};

TEST_F(AboutPanel, NineQuickTapsOpenOnePanelWithTheBridgeVersionOnTheScreenCanvas) {
    Taps(8, 0.3f);
    EXPECT_EQ(Panels(), 0u) << "eight taps are not enough";
    Taps(1, 0.3f);
    std::vector<AboutCo*> panels = engine.GetScene().FindObjectsOfType<AboutCo>();
    ASSERT_EQ(panels.size(), 1u);
    AboutCo& about = *panels.front();
    EXPECT_EQ(about._verText->text, "v1.2.3") << "the host bridge's version text";
    EXPECT_TRUE(about.GetGameObject().ActiveInHierarchy());
    Canvas* home = FindObjectOfType<TouchCo>()->GetGameObject().GetComponentInParent<Canvas>();
    EXPECT_EQ(about.GetTransform().Parent(), &home->RootCanvas().GetTransform());
}

TEST_F(AboutPanel, QuickTapsCountPastTheNinthAndAPauseStartsANewRun) {
    TouchCo& touch = *FindObjectOfType<TouchCo>();
    Taps(9, 0.3f);
    // The panel now covers the caption; the button's own press still counts on.
    touch.TouchDown();
    Quiet(15);
    touch.TouchDown();
    EXPECT_EQ(Panels(), 1u) << "a tenth and eleventh quick tap open no second panel";
    CloseAll();
    Taps(9, 0.3f);
    EXPECT_EQ(Panels(), 1u) << "after a pause, nine quick taps open another";
}

TEST_F(AboutPanel, OneSlowGapInTheRunOpensNothing) {
    struct Case {
        float gap;  // between the fourth and fifth tap
        size_t panels;
    };
    for (Case c : {Case{0.6f, 0}, Case{0.44f, 1}}) {
        Taps(4, 0.3f);
        Quiet(static_cast<int>((c.gap - 0.3f) / 0.02f + 0.5f));  // 0.3 s of it have passed
        Taps(5, 0.3f);
        EXPECT_EQ(Panels(), c.panels) << "gap " << c.gap;
        CloseAll();
        Quiet(30);
    }
}

TEST_F(AboutPanel, ATapInTheFirstSecondDoesNothingAfterItCloses) {
    Taps(9, 0.1f);
    ASSERT_EQ(Panels(), 1u);
    Press("About");
    Quiet(21);
    Press("About");
    EXPECT_EQ(Panels(), 1u) << "0.6 s after it opened";
    Quiet(21);
    Press("About");
    EXPECT_EQ(Panels(), 0u) << "1.1 s after it opened";
}

}  // namespace
