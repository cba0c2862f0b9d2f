/*
 * Builds small canvases, runs a frame and reads the list of draw items that CanvasSystem makes
 * from them: their order, their faded colours and their corners in pixels. Items are found by
 * object name, through Drawn for a single one and DrawOrder for the whole sequence. A change to
 * the scene is followed by a frame before the list is looked at again.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"

namespace {

// Returns null when nothing of that name is drawn. The pointer leads into the system's own list,
// so fetch it again after a frame.
const UiDrawItem* Drawn(UiWorld& ui, const std::string& name) {
    for (const UiDrawItem& item : ui.engine.GetSystem<CanvasSystem>().DrawList().items)
        if (item.objectName == name) return &item;
    return nullptr;
}

std::vector<std::string> DrawOrder(UiWorld& ui) {
    std::vector<std::string> names;
    for (const UiDrawItem& item : ui.engine.GetSystem<CanvasSystem>().DrawList().items)
        names.push_back(item.objectName);
    return names;
}

}  // namespace

TEST(CanvasSystem, GroupAlphaMultipliesColoursWhenDrawn) {
    // The image's alpha is multiplied by each group that counts: 0.8 x 0.5 x 0.5 = 0.2 with both,
    // 0.8 x 0.25 = 0.2 when the inner group ignores the outer, 0.8 x 0.5 = 0.4 when the outer is
    // disabled. At 0 the item is left out of the list.
    struct Case {
        const char* what;
        float outer, inner;
        bool innerIgnoresParent;
        bool outerEnabled;
        float drawnAlpha;  // of an image whose own colour has alpha 0.8; < 0: not drawn
    } cases[] = {
        {"no fade", 1, 1, false, true, 0.8f},
        {"both groups", 0.5f, 0.5f, false, true, 0.2f},
        {"inner ignores the outer", 0.5f, 0.25f, true, true, 0.2f},
        {"outer switched off", 0.5f, 0.5f, false, false, 0.4f},
        {"faded out", 0, 1, false, true, -1},
    };
    for (const Case& c : cases) {
        UiWorld ui;
        RectTransform& panel = ui.MakeRect("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        auto& outer = panel.GetGameObject().AddComponent<CanvasGroup>();
        outer.alpha = c.outer;
        outer.SetEnabled(c.outerEnabled);
        RectTransform& tip =
            ui.MakeRect("Tip", &panel.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80});
        auto& inner = tip.GetGameObject().AddComponent<CanvasGroup>();
        inner.alpha = c.inner;
        inner.ignoreParentGroups = c.innerIgnoresParent;
        Image& background = ui.MakeBox("Background", &tip.GetTransform(), {200, 80});
        background.color = {1, 0.5f, 0.25f, 0.8f};
        ui.Frames();
        const UiDrawItem* item = Drawn(ui, "Background");
        if (c.drawnAlpha < 0) {
            EXPECT_EQ(item, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(item, nullptr) << c.what;
        EXPECT_NEAR(item->color.a, c.drawnAlpha, 1e-6f) << c.what;
        EXPECT_EQ(item->color.r, 1) << c.what << ": only the alpha fades";
        EXPECT_EQ(background.color.a, 0.8f) << "the image keeps its own colour";
    }
}

// Canvases go by sortingOrder, so Hud at -1 comes first though it is made last. Inside a canvas a
// parent is drawn before its children, and siblings follow their order in the tree.
TEST(CanvasSystem, DrawsBottomToTopInSortingOrder) {
    UiWorld ui;
    Image& back = ui.MakeBox("Back", nullptr, {100, 100});
    ui.MakeBox("BackChild", &back.GetTransform(), {50, 50});
    ui.MakeBox("Front", nullptr, {100, 100});
    GameObject& popup = ui.engine.GetScene().CreateObject("Popup");
    popup.AddComponent<Canvas>().sortingOrder = 5;
    GameObject& tip = ui.engine.GetScene().CreateObject("Tip", &popup.GetTransform());
    tip.AddComponent<RectTransform>();
    tip.AddComponent<Text>().text = "提示";
    GameObject& hud = ui.engine.GetScene().CreateObject("Hud");
    hud.AddComponent<Canvas>().sortingOrder = -1;
    GameObject& gold = ui.engine.GetScene().CreateObject("Gold", &hud.GetTransform());
    gold.AddComponent<RectTransform>();
    gold.AddComponent<Image>();
    ui.Frames();
    EXPECT_EQ(DrawOrder(ui), (std::vector<std::string>{"Gold", "Back", "BackChild", "Front", "Tip"}));
    // Back takes its child along, so both now come after Front.
    back.GetTransform().SetAsLastSibling();
    ui.Frames();
    EXPECT_EQ(DrawOrder(ui), (std::vector<std::string>{"Gold", "Front", "Back", "BackChild", "Tip"}));
    const UiDrawItem* text = Drawn(ui, "Tip");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, UiDrawItem::Kind::Text);
    ASSERT_EQ(text->lines.size(), 1u);
    EXPECT_EQ(text->lines[0].text, "提示");
    popup.GetComponent<Canvas>()->SetEnabled(false);
    ui.Frames();
    EXPECT_EQ(Drawn(ui, "Tip"), nullptr) << "a disabled canvas draws nothing";
}

TEST(CanvasSystem, ItemsAreInScreenPixels) {
    UiWorld ui(540, 960);
    Image& image = ui.MakeBox("Coin", nullptr, {100, 60}, {200, 0});
    image.sprite = SpriteRef::Load("circle");
    ui.Frames();
    const UiDrawItem* item = Drawn(ui, "Coin");
    ASSERT_NE(item, nullptr);
    // At scale 0.5 the centre is 270 + 200 x 0.5 = 370 across and 480 up, and the box is 50 x 30
    // pixels. Corner 0 is the lower left and corner 2 the upper right.
    EXPECT_EQ(item->corners[0], Vector3(345, 465, 0));
    EXPECT_EQ(item->corners[2], Vector3(395, 495, 0));
    EXPECT_FLOAT_EQ(item->pixelsPerUnit, 0.5f);
    ASSERT_TRUE(item->sprite);
    EXPECT_EQ(item->sprite->shape, Sprite::Shape::Circle);
}
