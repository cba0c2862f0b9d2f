/*
 * Checks how a Text measures, wraps, cuts, aligns and shrinks its lines, and how a
 * ContentSizeFitter turns those measures into a rect size. The expected numbers are worked out by
 * hand from the built-in metrics, so a change of metrics moves nearly all of them. Sizes are
 * either asked of the component directly or read from the canvas draw list after a frame, which
 * shows what would really be drawn. Table cases build a fresh UiWorld each time, so no label leaks
 * into the next draw list.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"

namespace {

// Built-in metrics: CJK 1 em, digits 0.6, spaces 0.3, other glyphs 0.55; lines 1.2 em.
Text& MakeText(UiWorld& ui, const std::string& text, int fontSize, Vector2 size) {
    RectTransform& rect = ui.MakeRect("Label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    auto& label = rect.GetGameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    return label;
}

// Runs a frame first, because the draw list only then reflects what was set on the label since the
// last one. The lines of all draw items are joined into one list, so a test should have just one
// label on the canvas.
std::vector<std::string> DrawnLines(UiWorld& ui) {
    ui.Frames();
    std::vector<std::string> lines;
    for (const UiDrawItem& item : ui.engine.GetSystem<CanvasSystem>().DrawList().items)
        for (const UiTextLine& line : item.lines) lines.push_back(line.text);
    return lines;
}

}  // namespace

TEST(Text, PreferredSizeMeasuresEveryScript) {
    // At size 40 a CJK glyph is 40 wide, a digit 24, a space 12, another glyph 22, and a line is
    // 48 high. The rect is 1000 wide so nothing wraps; with an explicit break the widest line
    // gives the width: 3 * 40 = 120. Empty text has no line at all, so its height is 0 and not 48.
    struct Case {
        const char* text;
        float width, height;
    } cases[] = {
        {"开始游戏", 160, 48},
        {"Start", 110, 48},
        {"1234", 96, 48},
        {"金币 x2", 80 + 12 + 22 + 24, 48},
        {"第一行\n第二", 120, 96},
        {"おはよう한국", 240, 48},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        UiWorld ui;
        Text& label = MakeText(ui, c.text, 40, {1000, 100});
        EXPECT_NEAR(label.PreferredWidth(), c.width, 1e-3f) << c.text;
        EXPECT_NEAR(label.PreferredHeight(), c.height, 1e-3f) << c.text;
    }
}

TEST(Text, WrapsAtTheRectWidth) {
    // At size 20 a CJK glyph is 20 wide, a Latin one 11 and a space 6. Five CJK glyphs make
    // exactly 100 and still fit, so the limit is inclusive. "tap to start" would be 122, so it
    // breaks after "to" and the space at the break is dropped. Seven letters are 77 and eight 88,
    // hence the cut at 80. "reward" (66) moves down whole, since a word is cut only when it can't
    // fit a line of its own.
    struct Case {
        const char* what;
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"Chinese breaks between any glyphs", "金币不足请观看视频", 100, {"金币不足请", "观看视频"}},
        {"Latin breaks between words", "tap to start now", 100, {"tap to", "start now"}},
        {"a word wider than the line is cut", "abcdefghij", 80, {"abcdefg", "hij"}},
        {"Latin after Chinese", "奖励reward", 70, {"奖励", "reward"}},
        {"explicit breaks stay", "一\n二", 500, {"一", "二"}},
    };
    for (const Case& c : cases) {
        UiWorld ui;
        Text& label = MakeText(ui, c.text, 20, {c.width, 400});
        EXPECT_EQ(DrawnLines(ui), c.lines) << c.what;
        EXPECT_NEAR(label.PreferredHeight(), 24.0f * float(c.lines.size()), 1e-3f) << c.what;
    }
}

TEST(Text, OverflowAndTruncation) {
    UiWorld ui;
    Text& label = MakeText(ui, "一二三四五六", 20, {50, 30});
    // Two glyphs (40) fit the width of 50, giving three lines of 24. One line fits the height of
    // 30, two (48) do not.
    EXPECT_EQ(DrawnLines(ui), (std::vector<std::string>{"一二"})) << "only what fits the height shows";
    label.verticalOverflow = Text::VerticalWrap::Overflow;
    EXPECT_EQ(DrawnLines(ui), (std::vector<std::string>{"一二", "三四", "五六"}));
    // With no wrapping the rect's width no longer matters, and the six glyphs (120) stay on one
    // line.
    label.horizontalOverflow = Text::HorizontalWrap::Overflow;
    EXPECT_EQ(DrawnLines(ui), (std::vector<std::string>{"一二三四五六"}));
}

TEST(Text, AlignmentPlacesTheLines) {
    // The text is 40 x 24 in a 200 x 100 rect. Centred it starts at (200 - 40) / 2 = 80,
    // right-aligned at 160. Its top is at 100 when upper, (100 + 24) / 2 = 62 in the middle and 24
    // when lower.
    struct Case {
        Text::Anchor anchor;
        Vector2 firstLine;  // top-left of the line from the rect's lower-left, canvas units
    } cases[] = {
        {Text::Anchor::UpperLeft, {0, 100}},
        {Text::Anchor::UpperCenter, {80, 100}},
        {Text::Anchor::MiddleRight, {160, 62}},
        {Text::Anchor::LowerCenter, {80, 24}},
    };
    for (const Case& c : cases) {
        UiWorld ui;
        Text& label = MakeText(ui, "开始", 20, {200, 100});
        label.alignment = c.anchor;
        ui.Frames();
        const auto& items = ui.engine.GetSystem<CanvasSystem>().DrawList().items;
        ASSERT_EQ(items.size(), 1u);
        ASSERT_EQ(items[0].lines.size(), 1u);
        EXPECT_NEAR(items[0].lines[0].position.x, c.firstLine.x, 1e-3f) << int(c.anchor);
        EXPECT_NEAR(items[0].lines[0].position.y, c.firstLine.y, 1e-3f) << int(c.anchor);
        EXPECT_FLOAT_EQ(items[0].fontSize, 20);
    }
}

TEST(Text, BestFitShrinksUntilItFits) {
    struct Case {
        const char* text;
        Vector2 room;
        int size;
    } cases[] = {
        {"开始", {400, 100}, 40},      // the largest allowed fits
        {"开始游戏", {100, 50}, 25},   // one line of four fits at 25; from 26 it wraps into two, too tall
        {"开始游戏吧", {10, 10}, 10},  // nothing fits: the smallest allowed
    };
    for (const Case& c : cases) {
        UiWorld ui;
        Text& label = MakeText(ui, c.text, 14, c.room);
        // Best fit searches between the two limits and ignores the font size of 14. For the second
        // case, size 26 needs 4 * 26 = 104 of the 100 available, and its two lines are 62.4 high
        // in a room of 50.
        label.bestFit = true;
        label.resizeTextMinSize = 10;
        label.resizeTextMaxSize = 40;
        EXPECT_EQ(label.FontSizeUsed(), c.size) << c.text;
    }
}

TEST(ContentSizeFitter, SizesTheRectToItsText) {
    UiWorld ui;
    Text& label = MakeText(ui, "金币不足", 36, {10, 10});
    auto& fitter = label.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform& rect = *label.GetRectTransform();
    // Width goes first because the height depends on it: at the starting width of 10 the four
    // glyphs would wrap into four lines, not the single 43.2 expected below.
    fitter.SetLayoutHorizontal();
    fitter.SetLayoutVertical();
    EXPECT_NEAR(rect.Size().x, 144, 1e-3f) << "at once when asked";
    EXPECT_NEAR(rect.Size().y, 43.2f, 1e-3f);
    label.text = "金币不足，请观看视频";
    ui.Frames();
    EXPECT_NEAR(rect.Size().x, 360, 1e-3f) << "and again in every render phase";
    fitter.horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    // Two glyphs of 36 fit in 100, so the ten glyphs, the full-width comma included, take five
    // lines.
    rect.SetSizeDelta({100, 10});
    ui.Frames();
    EXPECT_NEAR(rect.Size().x, 100, 1e-3f) << "an unconstrained side is left alone";
    EXPECT_NEAR(rect.Size().y, 5 * 43.2f, 1e-3f) << "the text wraps into five lines at that width";
    fitter.verticalFit = ContentSizeFitter::FitMode::MinSize;
    ui.Frames();
    EXPECT_NEAR(rect.Size().y, 0, 1e-3f) << "a text asks for no minimum";
}

TEST(ContentSizeFitter, StretchedRectKeepsItsAnchors) {
    UiWorld ui;
    RectTransform& panel =
        ui.MakeRect("Panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    RectTransform& rect = ui.MakeRect("Icon", &panel.GetTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 50});
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.sprite = SpriteRef::Load("circle");
    auto& fitter = rect.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    ui.Frames();
    EXPECT_EQ(rect.Size(), Vector2(128, 50));
    // The anchors span the panel's 400, so a width of 128 needs a size delta of 128 - 400 = -272.
    // The height has no fit set and keeps its 50.
    EXPECT_EQ(rect.SizeDelta(), Vector2(-272, 50)) << "solved through the anchors it has";
}
