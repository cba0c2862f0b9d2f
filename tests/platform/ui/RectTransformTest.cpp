/*
 * Checks that a RectTransform and its Transform stay in agreement. Anchors, pivot, size delta and
 * anchored position determine the local position and the rect, and a move of the Transform is read
 * back as a new anchored position. Local positions count from the parent's pivot, anchored
 * positions from the anchors, and screen positions also depend on the canvas scale. The same rules
 * are followed through parent resizing, tweens, reparenting, templates and nested canvases.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "platform/resources/FieldJson.h"
#include "platform/resources/TempAssets.h"

namespace {

struct Placement {
    // In the order MakeRect takes them. sizeDelta is added to the span between the anchors, so it
    // is the full size only where the anchors coincide.
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
};

}  // namespace

// Under a 400 x 200 parent: where each placement puts the child's Transform, and its rect.
TEST(RectTransform, AnchorsPivotAndAnchoredPositionPlaceTheTransform) {
    struct Case {
        const char* what;
        Vector2 parentPivot;
        Placement child;
        // Measured from the parent's pivot. For the lower-left corner the anchor is at (-200,
        // -100), and adding (10, 20) gives (-190, -80); with the parent's pivot at its top right
        // the same anchor is at (-400, -200).
        Vector2 local;
        // Measured from the child's own pivot. Stretched with margins is 400 - 20 by 200 - 40, so
        // 380 by 160, and its centred pivot puts the lower-left at (-190, -80). The top bar has
        // its pivot on its upper edge, so its rect begins at y = -60.
        Rect rect;
    } cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}},
         {10, 20},
         {-50, -25, 100, 50}},
        {"lower-left corner",
         {0.5f, 0.5f},
         {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}},
         {-190, -80},
         {0, 0, 100, 50}},
        {"upper-right corner",
         {0.5f, 0.5f},
         {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}},
         {190, 80},
         {-100, -50, 100, 50}},
        {"stretched with margins",
         {0.5f, 0.5f},
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}},
         {0, 0},
         {-190, -80, 380, 160}},
        {"top bar",
         {0.5f, 0.5f},
         {{0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, -10}},
         {0, 90},
         {-200, -60, 400, 60}},
        {"middle half, pivot low",
         {0.5f, 0.5f},
         {{0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0}},
         {-100, -100},
         {0, 0, 200, 200}},
        {"parent pivot low-left",
         {0, 0},
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}},
         {200, 100},
         {-50, -25, 100, 50}},
        {"parent pivot top-right",
         {1, 1},
         {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {5, 5}},
         {-395, -195},
         {0, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        UiWorld ui;
        RectTransform& parent =
            ui.MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, c.parentPivot, {400, 200});
        const Placement& p = c.child;
        RectTransform& child = ui.MakeRect("Child", &parent.GetTransform(), p.anchorMin, p.anchorMax, p.pivot,
                                           p.sizeDelta, p.anchored);
        Vector3 local = child.GetTransform().LocalPosition();
        EXPECT_NEAR(local.x, c.local.x, 1e-3f) << c.what;
        EXPECT_NEAR(local.y, c.local.y, 1e-3f) << c.what;
        EXPECT_EQ(child.GetRect(), c.rect) << c.what;
        EXPECT_EQ(child.AnchoredPosition(), p.anchored) << c.what;
    }
}

TEST(RectTransform, KeepsAnchoredPositionWhenTheParentChanges) {
    UiWorld ui;
    RectTransform& parent =
        ui.MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    RectTransform& child =
        ui.MakeRect("Child", &parent.GetTransform(), {1, 0}, {1, 0}, {1, 0}, {50, 50}, {-10, 10});
    // The anchor is the parent's lower-right corner, (200, -100), and (-10, 10) is added to it. At
    // 600 x 300 that corner is (300, -150), hence (290, -140) below.
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vector3(190, -90, 0));
    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vector3(290, -140, 0)) << "follows its corner at once";
    EXPECT_EQ(child.AnchoredPosition(), Vector2(-10, 10));
    // Between these two calls the anchors are apart and the child is stretched; only after both is
    // it a fixed-size rect again.
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({0, 0});
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vector3(-310, -140, 0)) << "new anchors, same offset";
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
    UiWorld ui;
    RectTransform& parent =
        ui.MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    RectTransform& coin = ui.MakeRect("Coin", &parent.GetTransform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 20});
    // The anchor lies at (-200, -100), so the move is kept as an offset of (50, 50). With the
    // parent halved the anchor is at (-100, -50), and the same offset gives (-50, 0).
    coin.GetTransform().SetLocalPosition({-150, -50, 3});
    EXPECT_EQ(coin.AnchoredPosition(), Vector2(50, 50)) << "measured from the lower-left anchor";
    parent.SetSizeDelta({200, 100});
    EXPECT_EQ(coin.GetTransform().LocalPosition(), Vector3(-50, 0, 3))
        << "keeps the offset it was moved to, and z";
    // A tween moving the coin's local position is just another Transform move.
    Tween::LocalMove(coin.GetTransform(), {0, 0, 0}, 0.1f).SetEase(Ease::Linear);
    ui.Frames(10);
    EXPECT_EQ(coin.GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(coin.AnchoredPosition(), Vector2(100, 50));
}

TEST(RectTransform, ObjectWithoutRectIsAZeroSizePoint) {
    UiWorld ui;
    GameObject& holder = ui.engine.GetScene().CreateObject("Holder", &ui.Root());
    // Without a RectTransform there is no parent rect, so both anchors fall on the holder's own
    // point. The screen position adds up from the root's centre (540, 960), the holder's (50, 0)
    // and the child's (5, 5).
    holder.GetTransform().SetLocalPosition({50, 0, 0});
    RectTransform& child =
        ui.MakeRect("Child", &holder.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {5, 5});
    EXPECT_EQ(child.Size(), Vector2(10, 20)) << "stretching over nothing leaves the size delta";
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vector3(5, 5, 0));
    EXPECT_EQ(child.GetTransform().Position(), Vector3(540 + 55, 960 + 5, 0));
}

TEST(RectTransform, SetSizeWithCurrentAnchorsSolvesForTheDelta) {
    UiWorld ui;
    RectTransform& parent =
        ui.MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    RectTransform& bar = ui.MakeRect("Bar", &parent.GetTransform(), {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    // The anchors span half of 400 and the whole of 200, so 200 each way. A width of 300 needs a
    // delta of 100, and a height of 50 needs -150.
    bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_EQ(bar.Size(), Vector2(300, 50));
    EXPECT_EQ(bar.SizeDelta(), Vector2(100, -150));
}

// Templates give anchoredPosition; where the Transform lands depends on the screen.
TEST(RectTransform, TemplateFieldsPlaceItOnAnyScreen) {
    constexpr const char* panel = R"({
      "name": "Panel",
      "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
      "children": [{"name": "Start", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "sizeDelta": [400, 150], "anchoredPosition": [0, 200]},
        {"type": "Image", "sprite": "rounded"},
        {"type": "Button"}]}]
    })";
    for (int height : {1920, 2400}) {
        Engine engine;
        TempAssets assets;
        Resources::SetRoot(assets.Root());
        assets.Write("UI/Panel", panel);
        // Set before the canvas and the template are made, since no frame runs here that could
        // correct the placement afterwards.
        Screen::SetSize(1080, height);
        GameObject& canvasObject = engine.GetScene().CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        GameObject* made = Instantiate("UI/Panel", &canvasObject.GetTransform());
        ASSERT_NE(made, nullptr) << Resources::LastError();
        GameObject& start = made->GetTransform().Find("Start")->GetGameObject();
        // Start is anchored to the panel's bottom edge, height / 2 below the panel's pivot: -760
        // at 1920, -1000 at 2400. Its screen rect is the same at both heights, with the left at
        // 540 - 400 / 2 = 340.
        EXPECT_EQ(start.GetTransform().LocalPosition(), Vector3(0, 200 - height / 2.0f, 0))
            << "before any frame, at height " << height;
        auto fields = FieldsToJson(*start.GetComponent<RectTransform>());
        EXPECT_EQ(fields["anchoredPosition"], nlohmann::json::parse("[0, 200]"));
        ExpectRect(start.GetComponent<RectTransform>()->ScreenRect(), {340, 200, 400, 150}, "Start");
    }
}

// A coin made where a reward lies, handed to the gold counter keeping its place, then
// flown home by a tween: Transform and anchors agree all the way.
TEST(RectTransform, ReparentedCoinKeepsItsPlaceAndFliesHome) {
    // Half of 1080 x 1920, so a canvas unit is half a pixel and the reward at (200, 300) has its
    // centre at pixel (100, 150).
    UiWorld ui(540, 960);
    RectTransform& reward =
        ui.MakeRect("Reward", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {200, 300});
    RectTransform& counter = ui.MakeRect("Gold", nullptr, {1, 1}, {1, 1}, {1, 1}, {200, 80}, {-20, -20});
    RectTransform& coin = ui.MakeRect("Coin", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40});
    coin.GetTransform().SetPosition(reward.GetTransform().Position());
    EXPECT_EQ(coin.GetTransform().Position(), Vector3(100, 150, 0)) << "the reward's centre on screen";
    coin.GetTransform().SetParent(&counter.GetTransform(), true);
    EXPECT_EQ(coin.GetTransform().Position(), Vector3(100, 150, 0));
    // In canvas units from the counter's centre (its pivot is its top-right corner, 100, 40 away).
    Vector2 start = coin.AnchoredPosition();
    // The counter's pivot is at canvas (1060, 1900), so the coin at (200, 300) is (-860, -1600)
    // from it. The coin's anchor is (-100, -40) from that pivot; taking it off leaves (-760,
    // -1560).
    EXPECT_EQ(start, Vector2(-760, -1560));
    EXPECT_EQ(coin.GetTransform().LocalPosition(), Vector3(-860, -1600, 0));
    Tween::LocalMove(coin.GetTransform(), Vector3(-860 + 40, -1600 - 60, 0), 0.2f);
    ui.Frames(15);
    EXPECT_EQ(coin.AnchoredPosition(), start + Vector2(40, -60));
    // Zero is the counter's pivot, its top-right corner, not its centre, so the coin ends with an
    // anchored position of (100, 40).
    Tween::LocalMove(coin.GetTransform(), {0, 0, 0}, 0.3f);
    ui.Frames(20);
    Vector3 home = counter.GetTransform().Position();
    EXPECT_NEAR(coin.GetTransform().Position().x, home.x, 1e-3f);
    EXPECT_NEAR(coin.GetTransform().Position().y, home.y, 1e-3f);
    Screen::SetSize(1080, 1920);
    ui.Frames();
    EXPECT_EQ(coin.AnchoredPosition(), Vector2(100, 40))
        << "a new screen moves the counter; the coin stays on it";
    EXPECT_NEAR(coin.GetTransform().Position().x, counter.GetTransform().Position().x, 1e-3f);
}

TEST(RectTransform, CanvasPutUnderAnotherBecomesAPlainRect) {
    UiWorld ui;
    GameObject& popup = ui.engine.GetScene().CreateObject("Popup");
    popup.AddComponent<Canvas>();
    // The Canvas brought this RectTransform with it. As a root it takes the screen's size; under
    // ui.Root() its anchors count instead, and half of 1080 x 1920 with no delta is 540 x 960.
    RectTransform& popupRect = *popup.GetComponent<RectTransform>();
    ui.Frames();
    EXPECT_EQ(popupRect.Size(), Vector2(1080, 1920));
    popup.GetTransform().SetParent(&ui.Root(), false);
    popupRect.SetAnchorMin({0, 0});
    popupRect.SetAnchorMax({0.5f, 0.5f});
    popupRect.SetSizeDelta({0, 0});
    ui.Frames();
    EXPECT_FALSE(popup.GetComponent<Canvas>()->IsRootCanvas());
    EXPECT_EQ(popupRect.Size(), Vector2(540, 960));
}
