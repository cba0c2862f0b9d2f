/*
 * Checks the conversions between world points, screen pixels and a rect's own coordinates. One
 * test follows a point from a camera to the canvas and back at several screen sizes, and the other
 * uses a rotated, unevenly scaled rect. Local results are measured from the rect's pivot, and a
 * point outside the rect still converts, since only its plane has to be hit.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "platform/render/Camera.h"

namespace {

// The camera stands above and behind the origin and looks 20 degrees down, so the test points lie
// in front of it and perspective really affects the result.
Camera& MakeCamera(UiWorld& ui) {
    GameObject& go = ui.engine.GetScene().CreateObject("Main Camera");
    go.SetTag("MainCamera");
    go.GetTransform().SetPosition({0, 8, -10});
    go.GetTransform().SetEulerAngles({20, 0, 0});
    return go.AddComponent<Camera>();
}

}  // namespace

// A label placed over a world point: world -> screen -> canvas, and back onto the screen.
TEST(UIUtility, WorldToScreenToCanvasRoundTrip) {
    struct Case {
        int width, height;
        Vector3 world;
    } cases[] = {
        {1080, 1920, {0, 0, 10}},
        {540, 960, {2, 1, 12}},
        {1080, 2400, {-3, 0, 20}},
        {1080, 2400, {1.5f, 2, 5}},
    };
    for (const Case& c : cases) {
        UiWorld ui(c.width, c.height);
        Camera& camera = MakeCamera(ui);
        RectTransform& label =
            ui.MakeRect("People", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40});
        // The canvas takes its size and scale for this screen in a frame, so one must run before
        // any conversion.
        ui.Frames();
        Vector2 screen = UIUtility::WorldToScreenPoint(camera, c.world);
        Vector3 expected = camera.WorldToScreenPoint(c.world);
        EXPECT_EQ(screen, Vector2(expected.x, expected.y));
        Vector2 local;
        ASSERT_TRUE(UIUtility::ScreenPointToLocalPointInRectangle(ui.CanvasRect(), screen, local));
        // The game's own conversion: (screen - half the screen) / screen size * canvas size.
        Vector2 size{float(c.width), float(c.height)};
        Vector2 byHand = (screen - size * 0.5f) / size * ui.CanvasRect().Size();
        EXPECT_NEAR(local.x, byHand.x, 1e-2f) << c.width << "x" << c.height;
        EXPECT_NEAR(local.y, byHand.y, 1e-2f) << c.width << "x" << c.height;
        // The label's anchors and pivot are centred, so canvas coordinates from the centre can be
        // used as its local position unchanged. Its world position then equals the screen pixel,
        // because the canvas lays out its world space in screen pixels.
        label.GetTransform().SetLocalPosition({local.x, local.y, 0});
        Vector3 shown = label.GetTransform().Position();
        EXPECT_NEAR(shown.x, screen.x, 1e-2f);
        EXPECT_NEAR(shown.y, screen.y, 1e-2f);
        EXPECT_TRUE(UIUtility::RectangleContainsScreenPoint(label, screen));
    }
}

TEST(UIUtility, ScreenPointsInTurnedAndScaledRects) {
    UiWorld ui(540, 960);
    RectTransform& wheel =
        ui.MakeRect("Wheel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100});
    wheel.GetTransform().SetLocalEulerAngles({0, 0, 90});
    wheel.GetTransform().SetLocalScale({2, 1, 1});
    ui.Frames();
    // One local x unit is 0.5 * 2 = 1 pixel up the screen, so 678 - 480 = 198, just inside the
    // half width of 200. One local y unit is 0.5 pixel to the left, so 270 - 246 = 24 pixels give
    // 48, just inside the half height of 50, while 26 pixels give 52.
    struct Case {
        Vector2 screen;
        Vector2 local;
        bool inside;
    } cases[] = {
        // Canvas scale 0.5, then the wheel's own x2 along its x, turned to point up the screen.
        {{270, 480}, {0, 0}, true},  {{270, 678}, {198, 0}, true}, {{270, 690}, {210, 0}, false},
        {{246, 480}, {0, 48}, true}, {{244, 480}, {0, 52}, false},
    };
    for (const Case& c : cases) {
        Vector2 local;
        ASSERT_TRUE(UIUtility::ScreenPointToLocalPointInRectangle(wheel, c.screen, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-3f) << c.screen.x << ", " << c.screen.y;
        EXPECT_NEAR(local.y, c.local.y, 1e-3f) << c.screen.x << ", " << c.screen.y;
        EXPECT_EQ(UIUtility::RectangleContainsScreenPoint(wheel, c.screen), c.inside)
            << c.screen.x << ", " << c.screen.y;
    }
    // Turned about y, the rect's plane runs along the line of sight, so there is no single point
    // to return and the call must report failure.
    wheel.GetTransform().SetLocalEulerAngles({0, 90, 0});
    Vector2 local;
    EXPECT_FALSE(UIUtility::ScreenPointToLocalPointInRectangle(wheel, {270, 480}, local)) << "seen edge on";
}
