/*
 * Checks the frame time graph: which frames it keeps, what its summary says and when its objects
 * exist. Record only stores a time, and SetVisible or Toggle only changes the wish to show it;
 * Refresh is the call that builds, updates or hides the objects, so the tests call it after each
 * change before looking at the scene.
 */
#include "platform/app/sdl/FrameTimeOverlay.h"

#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"

TEST(FrameTimeOverlay, GraphsTheLastFramesWithRateDrawCallsAndObjects) {
    Engine engine;
    Screen::SetSize(540, 960);
    for (int i = 0; i < 5; ++i) engine.GetScene().CreateObject("GameThing");
    FrameTimeOverlay overlay;
    overlay.Record(1.0f);  // pushed out by the 240 after it
    // With the 1 s frame before and the 40 ms frame after, 241 times are recorded for 240 places,
    // so exactly the oldest falls out.
    for (int i = 0; i < FrameTimeOverlay::FrameCount - 1; ++i) overlay.Record(0.020f);
    overlay.Record(0.040f);
    overlay.SetVisible(true);
    RenderStats stats;
    stats.drawCalls = 42;
    overlay.Refresh(engine, stats);

    std::vector<float> heights = overlay.BarHeights();
    ASSERT_EQ(heights.size(), size_t(FrameTimeOverlay::FrameCount));
    EXPECT_NEAR(heights.front(), 20 / FrameTimeOverlay::GraphMilliseconds, 1e-4) << "the 1 s frame is gone";
    EXPECT_NEAR(heights.back(), 40 / FrameTimeOverlay::GraphMilliseconds, 1e-4) << "newest on the right";
    std::string summary = overlay.Summary();
    // 240 frames over 4.78 + 0.04 = 4.82 s give 49.79, shown as 49.8. The rate is frames over
    // total time, not a mean of single rates.
    EXPECT_NE(summary.find("49.8 fps"), std::string::npos) << summary;  // 239 x 20 ms + 40 ms
    EXPECT_NE(summary.find("(max 40.0)"), std::string::npos) << summary;
    EXPECT_NE(summary.find("42 draw calls"), std::string::npos) << summary;
    // The leading space keeps a count such as 15 from matching.
    EXPECT_NE(summary.find(" 5 objects"), std::string::npos)
        << "its own objects are not counted: " << summary;
    GameObject* label = GameObject::Find("FrameTimeOverlay/FrameTimePanel/FrameTimeLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->text, summary);
}

TEST(FrameTimeOverlay, OpensWithAPartGraphHidesAndTakesNoTaps) {
    Engine engine;
    Screen::SetSize(540, 960);
    FrameTimeOverlay overlay;
    for (int i = 0; i < 3; ++i) overlay.Record(0.010f);
    overlay.Refresh(engine, {});
    EXPECT_EQ(GameObject::Find("FrameTimeOverlay"), nullptr) << "nothing is built before it is shown";
    overlay.Toggle();
    overlay.Refresh(engine, {});
    std::vector<float> heights = overlay.BarHeights();
    ASSERT_EQ(heights.size(), size_t(FrameTimeOverlay::FrameCount));
    // Bars fill from the right: three frames take places 237 to 239 of 240, so 236 is the last
    // empty one.
    EXPECT_EQ(heights[FrameTimeOverlay::FrameCount - 4], 0) << "no frame recorded there yet";
    EXPECT_GT(heights[FrameTimeOverlay::FrameCount - 3], 0);
    engine.Frame(0.01f);
    EXPECT_EQ(engine.GetSystem<EventSystem>().RaycastTopMost({100, 900}), nullptr);
    overlay.Toggle();
    overlay.Refresh(engine, {});
    EXPECT_EQ(GameObject::Find("FrameTimeOverlay"), nullptr) << "Find sees active objects only";
    // Runs while the overlay is hidden, so inactive objects must survive a scene change too and
    // come back at the next Toggle.
    engine.GetScene().DestroyNonPersistent();
    overlay.Toggle();
    overlay.Refresh(engine, {});
    EXPECT_NE(GameObject::Find("FrameTimeOverlay"), nullptr) << "kept across scene loads";
}
