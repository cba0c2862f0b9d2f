// Built only into test binaries that link the GL back end (see GlLinkTest.cpp).
#ifdef VELKARN_HAS_RENDER_GL
#include <gtest/gtest.h>

#include "GlUiWorld.h"

// Anchors are fractions of the 160 pixel square frame, rows counted from the bottom, so an image
// ending at 0.5 across has its right edge at x = 80. The samples at 78 and 82 straddle that edge
// with two pixels of slack on either side.
TEST(GlUi, ImagesCoverTheirRectOverTheScene) {
    REQUIRE_GL_CONTEXT();
    GlUiWorld world;
    // The box spans the middle of the view, so it lies behind the image's right part and still
    // shows at x = 90. That makes one picture prove both the order and the extent.
    world.MakeRenderer("box", GlWorld::MakeMaterial({0.9f, 0.1f, 0.1f, 1}), {0, 0, 0}, {0, 0, 0}, {3, 3, 3});
    world.MakeImage("Left", {0, 0}, {0.5f, 1}, {0, 0, 1, 1});
    Texture picture = world.Frame();
    for (int y : {5, 80, 155}) {
        EXPECT_TRUE(Bluish(PixelAt(picture, 10, y))) << "left half at " << y;
        EXPECT_TRUE(Bluish(PixelAt(picture, 78, y))) << "up to the middle, over the box, at " << y;
        EXPECT_FALSE(Bluish(PixelAt(picture, 82, y))) << "right half at " << y;
    }
    EXPECT_TRUE(Reddish(PixelAt(picture, 90, 80))) << "the scene still shows beside the UI";
}

TEST(GlUi, SpritesDrawTheirShapes) {
    REQUIRE_GL_CONTEXT();
    struct Case {
        const char* sprite;
        Vector2 inside, outside;  // in the rect's 0..1 square
    };
    // A negative outside point marks a shape that fills its whole rect, so nothing is checked as
    // cut away.
    const Case cases[] = {
        {"white", {0.02f, 0.02f}, {-1, -1}},
        {"circle", {0.5f, 0.5f}, {0.06f, 0.06f}},
        {"triangle", {0.1f, 0.5f}, {0.9f, 0.9f}},
        {"rounded", {0.5f, 0.02f}, {0.005f, 0.005f}},
    };
    for (const Case& c : cases) {
        GlUiWorld world;
        Image& image = world.MakeImage("Shape", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0, 1, 1}, c.sprite);
        image.type = Image::Type::Sliced;  // keeps the rounded corners their own size
        Texture picture = world.Frame();
        // The rect runs from 40 to 120 pixels, hence 40 + p * 80. The circle's outside point 0.06
        // lands on pixel 44, about 0.62 of a side from the centre and so beyond the radius of 0.5.
        auto at = [&](Vector2 p) { return PixelAt(picture, int(40 + p.x * 80), int(40 + p.y * 80)); };
        EXPECT_TRUE(Bluish(at(c.inside))) << c.sprite << " inside";
        if (c.outside.x >= 0) {
            EXPECT_TRUE(IsSky(at(c.outside))) << c.sprite << " cut away";
        }
        EXPECT_TRUE(IsSky(PixelAt(picture, 38, 38))) << c.sprite << " stays in its rect";
    }
}

TEST(GlUi, FilledImagesShowTheirAmount) {
    REQUIRE_GL_CONTEXT();
    for (float amount : {0.25f, 0.5f, 1.0f}) {
        GlUiWorld world;
        Image& bar = world.MakeImage("Bar", {0, 0.25f}, {1, 0.75f}, {0, 0, 1, 1});
        bar.type = Image::Type::Filled;
        bar.fillMethod = Image::FillMethod::Horizontal;
        bar.SetFillAmount(amount);
        PixelSpread blue = Spread(world.Frame(), Bluish);
        // The full bar is 160 by 80 = 12800 pixels, so an amount of 0.25 should give about 3200
        // blue ones, give or take 384.
        EXPECT_NEAR(float(blue.count) / (160 * 80), amount, 0.03f) << amount;
        // The count alone would also pass for a bar filled from the right.
        EXPECT_LE(blue.left, 1) << "filled from the left";
    }
}

TEST(GlUi, CanvasGroupAlphaBlendsTheUiOverTheScene) {
    REQUIRE_GL_CONTEXT();
    GlUiWorld world;
    world.MakeImage("Veil", {0, 0}, {1, 1}, {0, 0, 0, 1});
    // The group sits on the canvas, not on the image, so its alpha has to reach the children.
    // Black at half alpha leaves half of each sky channel.
    world.canvas->GetGameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Rgba8 seen = PixelAt(world.Frame(), 80, 80);
    Rgba8 sky = ToRgba8(Sky);
    EXPECT_NEAR(seen.r, sky.r / 2, 8);
    EXPECT_NEAR(seen.b, sky.b / 2, 8);
    EXPECT_EQ(seen.a, 255);
}

TEST(GlUi, TextIsDrawnInsideItsRect) {
    REQUIRE_GL_CONTEXT();
    GlUiWorld world;
    RectTransform& rect = world.Rect("Caption", {0.1f, 0.4f}, {0.9f, 0.6f});
    Text& text = rect.GetGameObject().AddComponent<Text>();
    text.text = "开始 Go";
    text.fontSize = 120;
    text.alignment = Text::Anchor::MiddleCenter;
    text.color = {0, 0, 0, 1};
    PixelSpread ink = Spread(world.Frame(), [](Rgba8 p) { return p.r < 100; });
    ASSERT_GT(ink.count, 200);
    // The rect covers 16 to 144 across and 64 to 96 up; the bounds allow 2 pixels of slack
    // sideways and 4 vertically.
    EXPECT_GE(ink.left, 14);
    EXPECT_LE(ink.right, 146);
    EXPECT_GE(ink.bottom, 60);
    EXPECT_LE(ink.top, 100);
    EXPECT_NEAR(ink.x, 80, 8) << "centred";
}

// The canvas system may build its list after the render system drew the scene (it was
// made later): the UI read back is still this frame's.
TEST(GlUi, TheFrameReadBackShowsThisFramesUi) {
    REQUIRE_GL_CONTEXT();
    // One world serves all three frames, because a list left over from the frame before would show
    // here as the old colour or as an image already hidden.
    GlUiWorld world;
    Image& image = world.MakeImage("Flash", {0, 0}, {1, 1}, {0, 0, 1, 1});
    EXPECT_TRUE(Bluish(PixelAt(world.Frame(), 80, 80)));
    image.color = {1, 0, 0, 1};
    EXPECT_TRUE(Reddish(PixelAt(world.Frame(), 80, 80))) << "not last frame's colour";
    image.GetGameObject().SetActive(false);
    EXPECT_TRUE(IsSky(PixelAt(world.Frame(), 80, 80)));
}

#endif  // VELKARN_HAS_RENDER_GL
