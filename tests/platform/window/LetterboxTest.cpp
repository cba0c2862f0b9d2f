/*
 * Checks how a 9:16 game area is fitted into a window and how window points map into it. Sizes and
 * offsets are in drawable pixels, while pointer positions arrive in window points, with y down
 * from the top left. WindowToGame scales, takes off the bar and flips y; its result may lie
 * outside the game, which InGame reports and ClampToGame corrects.
 */
#include "platform/app/sdl/Letterbox.h"

#include <gtest/gtest.h>

TEST(Letterbox, KeepsThePortraitGameAreaCentredInAnyWindow) {
    struct Case {
        int windowWidth, windowHeight, drawableWidth, drawableHeight;
        int gameWidth, gameHeight, offsetX, offsetY;
    };
    const Case cases[] = {
        {540, 960, 540, 960, 540, 960, 0, 0},         // the default window: no bars
        {1080, 960, 1080, 960, 540, 960, 270, 0},     // wide: bars left and right
        {540, 1200, 540, 1200, 540, 960, 0, 120},     // tall: bars above and below
        {1000, 1000, 1000, 1000, 563, 1000, 218, 0},  // 562.5 rounds up; the odd pixel goes right
        {540, 960, 1080, 1920, 1080, 1920, 0, 0},     // a high-density screen: drawable pixels count
        {1920, 1080, 1920, 1080, 608, 1080, 656, 0},  // a fullscreen monitor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.windowWidth << " x " << c.windowHeight);
        Letterbox box(c.windowWidth, c.windowHeight, c.drawableWidth, c.drawableHeight);
        EXPECT_EQ(box.GameWidth(), c.gameWidth);
        EXPECT_EQ(box.GameHeight(), c.gameHeight);
        EXPECT_EQ(box.OffsetX(), c.offsetX);
        EXPECT_EQ(box.OffsetY(), c.offsetY);
    }
}

TEST(Letterbox, WindowPointsBecomeGamePixelsFromTheLowerLeft) {
    struct Case {
        const char* what;
        Letterbox box;
        Vector2 window;
        Vector2 game;
        bool inGame;
    };
    const Case cases[] = {
        {"top-left of a plain window", Letterbox(540, 960), {0, 0}, {0, 960}, true},
        {"bottom-right of a plain window", Letterbox(540, 960), {540, 960}, {540, 0}, true},
        {"centre of a wide window", Letterbox(1080, 960), {540, 480}, {270, 480}, true},
        {"left bar", Letterbox(1080, 960), {100, 480}, {-170, 480}, false},
        {"right bar", Letterbox(1080, 960), {900, 480}, {630, 480}, false},
        {"top bar of a tall window", Letterbox(540, 1200), {270, 60}, {270, 1020}, false},
        {"low in a tall window", Letterbox(540, 1200), {270, 1000}, {270, 80}, true},
        {"high density: points are half pixels",
         Letterbox(540, 960, 1080, 1920),
         {270, 480},
         {540, 960},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector2 game = c.box.WindowToGame(c.window);
        EXPECT_NEAR(game.x, c.game.x, 1e-3);
        EXPECT_NEAR(game.y, c.game.y, 1e-3);
        EXPECT_EQ(c.box.InGame(game), c.inGame);
    }
    Letterbox wide(1080, 960);
    // Unclamped, this is x = 1070 - 270 = 800 and y = 960 + 40 = 1000, beyond both the right and
    // the top edge.
    Vector2 clamped = wide.ClampToGame(wide.WindowToGame({1070, -40}));
    EXPECT_EQ(clamped, (Vector2{540, 960})) << "a held pointer that leaves the game stays on its edge";
}

TEST(Letterbox, SizesBelowOnePixelCountAsOne) {
    // Covers zero and negative sizes, which would otherwise give an empty area and a scale divided
    // by zero.
    Letterbox box(0, -5, 0, 0);
    EXPECT_EQ(box.GameWidth(), 1);
    EXPECT_EQ(box.GameHeight(), 1);
}
