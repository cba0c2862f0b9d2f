/*
 * Checks how a Canvas turns layout units into screen pixels: the scale it picks, the size it gives
 * its own rectangle and where anchored children land. The tests choose a screen size, run a frame
 * so the layout is worked out, then compare the results, with y counted up from the bottom. Later
 * ones resize the screen between frames, switch to a fixed scale and put one canvas inside
 * another.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"

// A full-stretch panel, a button 200 units above the bottom and a caption 100 below the
// top, laid out for 1080 x 1920 and shown on other phones.
TEST(Canvas, ScalesTheReferenceLayoutToTheScreen) {
    // match picks between two ratios, width / 1080 at 0 and height / 1920 at 1. For 1080 x 2400 at
    // match 1 the scale is 2400 / 1920 = 1.25, so the 400 wide button takes 500 pixels, starts at
    // (1080 - 500) / 2 = 290 and sits 200 x 1.25 = 250 up. At 720 x 1280 both ratios are 2/3, so
    // match makes no difference there.
    struct Case {
        int width, height;
        float match;
        float scale;
        Rect panel, button, caption;  // screen pixels
    } cases[] = {
        {1080, 1920, 0, 1, {0, 0, 1080, 1920}, {340, 200, 400, 150}, {240, 1700, 600, 120}},
        {540, 960, 0, 0.5f, {0, 0, 540, 960}, {170, 100, 200, 75}, {120, 850, 300, 60}},
        // Taller phone, matching the width: same scale, more height; top and bottom parts move apart.
        {1080, 2400, 0, 1, {0, 0, 1080, 2400}, {340, 200, 400, 150}, {240, 2180, 600, 120}},
        // Matching the height instead scales everything up and narrows the canvas.
        {1080, 2400, 1, 1.25f, {0, 0, 1080, 2400}, {290, 250, 500, 187.5f}, {165, 2125, 750, 150}},
        {720,
         1280,
         0.5f,
         2.0f / 3,
         {0, 0, 720, 1280},
         {226.67f, 133.33f, 266.67f, 100},
         {160, 1133.33f, 400, 80}},
    };
    for (const Case& c : cases) {
        std::string what =
            std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match);
        UiWorld ui(c.width, c.height);
        ui.canvas->matchWidthOrHeight = c.match;
        RectTransform& panel = ui.MakeRect("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        // Anchor and pivot are both at the bottom middle, so 200 is the gap between the two bottom
        // edges.
        RectTransform& button = ui.MakeRect("Button", &panel.GetTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                                            {400, 150}, {0, 200});
        RectTransform& caption = ui.MakeRect("Caption", &panel.GetTransform(), {0.5f, 1}, {0.5f, 1},
                                             {0.5f, 1}, {600, 120}, {0, -100});
        ui.Frames();
        EXPECT_NEAR(ui.canvas->ScaleFactor(), c.scale, 1e-4f) << what;
        EXPECT_NEAR(ui.CanvasRect().Size().x * c.scale, float(c.width), 0.01f) << what;
        EXPECT_NEAR(ui.CanvasRect().Size().y * c.scale, float(c.height), 0.01f) << what;
        ExpectRect(panel.ScreenRect(), c.panel, what + ": panel");
        ExpectRect(button.ScreenRect(), c.button, what + ": button");
        ExpectRect(caption.ScreenRect(), c.caption, what + ": caption");
    }
}

TEST(Canvas, ANewScreenSizeShowsInTheNextFrame) {
    UiWorld ui(1080, 1920);
    RectTransform& button =
        ui.MakeRect("Button", nullptr, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {400, 150}, {0, 200});
    ui.Frames();
    // Local positions count from the canvas centre: 200 - 1920 / 2 = -760, and after the resize
    // 200 - 2400 / 2 = -1000.
    EXPECT_FLOAT_EQ(button.GetTransform().LocalPosition().y, -760);
    Screen::SetSize(1080, 2400);
    ui.Frames();
    EXPECT_FLOAT_EQ(button.GetTransform().LocalPosition().y, -1000) << "still 200 above the new bottom";
    EXPECT_EQ(button.AnchoredPosition(), Vector2(0, 200));
    ExpectRect(button.ScreenRect(), {340, 200, 400, 150}, "button");
    Screen::SetSize(540, 960);
    ui.Frames();
    ExpectRect(button.ScreenRect(), {170, 100, 200, 75}, "button after shrinking");
}

TEST(Canvas, ConstantScaleWhenNotScalingWithTheScreen) {
    UiWorld ui(1080, 2400);
    ui.canvas->scaleWithScreenSize = false;
    ui.canvas->scaleFactor = 2;
    ui.Frames();
    EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), 2);
    // In units this is 1080 / 2 by 2400 / 2; the position below has the same numbers but is half
    // the screen in pixels.
    EXPECT_EQ(ui.CanvasRect().Size(), Vector2(540, 1200));
    EXPECT_EQ(ui.Root().Position(), Vector3(540, 1200, 0)) << "the canvas sits at the screen's centre";
}

TEST(Canvas, NestedCanvasLaysOutUnderItsRoot) {
    UiWorld ui(540, 960);
    RectTransform& inner = ui.MakeRect("Inner", nullptr, {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0});
    auto& nested = inner.GetGameObject().AddComponent<Canvas>();
    RectTransform& child = ui.MakeRect("Child", &inner.GetTransform(), {1, 1}, {1, 1}, {1, 1}, {100, 100});
    ui.Frames();
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), ui.canvas);
    EXPECT_FLOAT_EQ(inner.GetTransform().LossyScale().x, 0.5f) << "a nested canvas is not rescaled itself";
    ExpectRect(inner.ScreenRect(), {0, 0, 540, 480}, "nested canvas");
    // 100 units at 0.5 are 50 pixels, so the child starts at 540 - 50 and 480 - 50. Scaling twice
    // would make it 25 wide.
    ExpectRect(child.ScreenRect(), {490, 430, 50, 50}, "child in its top-right corner");
}
