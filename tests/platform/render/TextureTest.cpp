/*
 * Checks pixel rectangles that hang over the edge of a picture, both when filling a Texture and
 * when reading back from the null back end. Results are compared as rows of text, so a failure
 * shows the shape.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/NullRenderBackend.h"
#include "platform/render/Texture.h"

namespace {

// The picture as rows of '#' (the colour) and '.' (anything else), top row first.
std::string Rows(const Texture& picture, Color colour) {
    std::string rows;
    // Row 0 is the bottom of the picture, so counting down puts the top row first.
    for (int y = picture.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width(); ++x) rows += picture.GetPixel(x, y) == colour ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

}  // namespace

TEST(Texture, FillPaintsOnlyThePartOfTheRectangleInsideThePicture) {
    struct Case {
        int x, y, width, height;
        const char* expected;
    };
    // Worked example: x -1 with width 3 covers -1 to 1, of which 0 and 1 are inside; y 1 with
    // height 5 leaves rows 1 and 2.
    const Case cases[] = {
        {1, 1, 2, 1, "....\n.##.\n....\n"},  {-1, 1, 3, 5, "##..\n##..\n....\n"},
        {3, -4, 9, 5, "....\n....\n...#\n"}, {4, 0, 2, 2, "....\n....\n....\n"},
        {0, 0, 0, 3, "....\n....\n....\n"},
    };
    for (const Case& c : cases) {
        Texture picture(4, 3);
        picture.Fill(c.x, c.y, c.width, c.height, Color::Red);
        EXPECT_EQ(Rows(picture, Color::Red), c.expected)
            << c.x << "," << c.y << " " << c.width << "x" << c.height;
    }
}

TEST(Texture, NullBackendReadsBlackOnTheScreenAndClearBeyondIt) {
    NullRenderBackend backend;
    backend.BeginFrame(4, 2);
    backend.EndFrame();
    // Covers x -2 to 2 and y 1 to 3 of a 4 by 2 screen. Only x 0 to 2 on row 1 exist, which land
    // in columns 2 to 4 of the bottom row.
    Texture hanging = backend.ReadPixels(-2, 1, 5, 3);
    EXPECT_EQ(Rows(hanging, Color::Black), ".....\n.....\n..###\n");
    EXPECT_EQ(hanging.GetPixel(0, 0), Color::Clear);
}
