// Built only into test binaries that link the GL back end (see GlLinkTest.cpp).
#ifdef VELKARN_HAS_RENDER_GL
#include <gtest/gtest.h>

#include "GlWorld.h"
#include "platform/CountingAllocator.h"
#include "platform/render/gl/detail/GlGlyphAtlas.h"
#include "platform/render/gl/detail/GlShapePass.h"
#include "platform/render/gl/detail/GlTextureCache.h"
#include "platform/ui/UiDrawList.h"

namespace {

TextDraw Label(const char* text, float x, bool outline) {
    TextDraw label;
    label.text = text;
    label.localToWorld = glm::translate(Matrix4{1}, Vector3{x, 0, 0});
    label.color = Color::White;
    label.fontSize = 10;
    label.outline = outline;
    label.outlineWidth = 0.2f;
    label.alignment = 1;
    return label;
}

UiDrawItem UiText(const char* text) {
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    item.corners = {Vector3{0, 0, 0}, Vector3{0, 40, 0}, Vector3{300, 40, 0}, Vector3{300, 0, 0}};
    item.color = Color::White;
    item.fontSize = 24;
    item.lines.push_back({text, {0, 40}, 300});
    return item;
}

UiDrawItem UiImage() {
    UiDrawItem item;
    item.corners = {Vector3{0, 0, 0}, Vector3{0, 50, 0}, Vector3{50, 50, 0}, Vector3{50, 0, 0}};
    item.color = Color::White;
    item.shape = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    return item;
}

}  // namespace

// Every label and UI text of a frame is laid out and decoded; frames showing the same
// texts again (a gate's number, a score) must do it from kept buffers, with no allocation
// in the pass, whatever the markup, the script or the number of lines. The batch is
// checked too, so that a pass that drew nothing cannot pass for one that kept its buffers.
TEST(GlShapePass, UnchangedLabelsAllocateNothingOnceShown) {
    REQUIRE_GL_CONTEXT();
    if (!CountingAllocator::counts) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    Font font;
    ASSERT_TRUE(font.IsLoaded()) << font.Error();
    detail::GlGlyphAtlas atlas(font);
    detail::GlShapePass pass(atlas);
    std::string error;
    ASSERT_TRUE(pass.Build(error)) << error;
    DrawList list;
    list.camera.worldToCamera = glm::translate(Matrix4{1}, Vector3{0, 0, 5});
    const char* texts[] = {"+25", "<color=#FF0000>-1</color>", "<b>x2</b>\n<i><size=20>第二行</size></i>",
                           "A label long enough for no small-string buffer", "中文"};
    for (int i = 0; i < 200; ++i) list.texts.push_back(Label(texts[i % 5], float(i % 20) - 10, i % 2 == 0));
    UiDrawList ui;
    ui.items = {UiImage(), UiText("Level 12 — 关卡"), UiText("A score line long enough to reach the heap")};
    Matrix4 viewProjection = glm::perspective(1.0f, 1.0f, 0.1f, 100.0f) * list.camera.worldToCamera;
    GlFrameStats firstStats, stats;
    detail::GlTextureCache textures;
    pass.DrawLabels(list, viewProjection, firstStats);
    pass.DrawUi(ui, 320, 240, textures, firstStats);
    ASSERT_GT(firstStats.glyphs, 200u);

    long long before = CountingAllocator::count;
    for (int frame = 0; frame < 30; ++frame) {
        stats = {};
        pass.DrawLabels(list, viewProjection, stats);
        pass.DrawUi(ui, 320, 240, textures, stats);
    }
    EXPECT_EQ(CountingAllocator::count - before, 0);
    EXPECT_EQ(stats.glyphs, firstStats.glyphs);
    EXPECT_EQ(stats.triangles, firstStats.triangles);
}

// A label whose text changes is laid out again: the pass never draws a stale layout.
TEST(GlShapePass, ChangedLabelDrawsItsNewText) {
    REQUIRE_GL_CONTEXT();
    Font font;
    ASSERT_TRUE(font.IsLoaded()) << font.Error();
    detail::GlGlyphAtlas atlas(font);
    detail::GlShapePass pass(atlas);
    std::string error;
    ASSERT_TRUE(pass.Build(error)) << error;
    struct Case {
        const char* before;
        const char* after;
        size_t glyphsAfter;
    } cases[] = {{"12", "123", 3}, {"<b>9</b>", "9\n9", 2}, {"中文", "中", 1}};
    for (const Case& c : cases) {
        DrawList list;
        list.texts.push_back(Label(c.before, 0, false));
        GlFrameStats stats;
        pass.DrawLabels(list, Matrix4{1}, stats);
        list.texts[0].text = c.after;
        stats = {};
        pass.DrawLabels(list, Matrix4{1}, stats);
        EXPECT_EQ(stats.glyphs, c.glyphsAfter) << c.before << " -> " << c.after;
    }
}

#endif
