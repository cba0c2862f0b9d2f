// Built only into test binaries that link the GL back end (see GlLinkTest.cpp).
#ifdef VELKARN_HAS_RENDER_GL
#include <gtest/gtest.h>

#include "platform/render/gl/Font.h"
#include "platform/render/gl/FontMetrics.h"
#include "platform/render/gl/detail/DistanceField.h"
#include "platform/ui/detail/Utf8.h"

TEST(Font, TheDefaultFaceCarriesLatinAndChinese) {
    Font font;
    ASSERT_TRUE(font.IsLoaded()) << font.Error();
    for (char32_t c : {U'A', U'8', U'+', U'中', U'关', U'金'}) EXPECT_TRUE(font.HasGlyph(c)) << uint32_t(c);
    EXPECT_GT(font.Ascender(), 0);
    EXPECT_LT(font.Descender(), 0);
    // Descender is negative, so subtracting it adds the part below the baseline. The line may be
    // at most one unit shorter than that sum.
    EXPECT_GE(font.LineHeight(), font.Ascender() - font.Descender() - 1);
}

TEST(Font, MeasuresFollowTheGlyphs) {
    Font font;
    ASSERT_TRUE(font.IsLoaded()) << font.Error();
    EXPECT_GT(font.Advance(U'W'), font.Advance(U'i'));
    EXPECT_NEAR(font.Advance(U'中'), float(Font::RasterSize), 2) << "a Chinese glyph is one em wide";
    EXPECT_EQ(font.Advance(U'8'), font.Advance(U'0')) << "digits line up in columns";
    FontMetrics metrics(font);
    // Font measures at its fixed raster size, while FontMetrics takes the wanted size and scales
    // in proportion to it.
    EXPECT_FLOAT_EQ(metrics.Advance(U'W', 40), 2 * metrics.Advance(U'W', 20));
    EXPECT_FLOAT_EQ(metrics.LineHeight(30), 3 * metrics.LineHeight(10));
    EXPECT_NEAR(metrics.Advance(U'中', 20), 20, 1);
}

TEST(Font, GlyphPicturesAreDistanceFieldsAroundTheLetter) {
    Font font;
    ASSERT_TRUE(font.IsLoaded()) << font.Error();
    Font::Glyph glyph;
    ASSERT_TRUE(font.Render(U'I', glyph));
    ASSERT_EQ(glyph.field.size(), size_t(glyph.width) * size_t(glyph.height));
    int middle = glyph.height / 2;
    const uint8_t* row = &glyph.field[size_t(middle) * size_t(glyph.width)];
    EXPECT_EQ(row[0], 0) << "the margin is outside";
    EXPECT_GT(row[glyph.width / 2], 128) << "the stem is inside";
    Font::Glyph space;
    // A space renders successfully with no picture, so an empty field is not a failure; only its
    // advance matters.
    ASSERT_TRUE(font.Render(U' ', space));
    EXPECT_TRUE(space.field.empty());
    EXPECT_GT(space.advance, 0);
}

TEST(Font, AMissingFileIsReportedNotFatal) {
    Font font("/no/such/font.ttf");
    EXPECT_FALSE(font.IsLoaded());
    EXPECT_NE(font.Error().find("/no/such/font.ttf"), std::string::npos) << font.Error();
    Font::Glyph glyph;
    // Without a face Render returns false, while Advance still gives a positive width.
    EXPECT_FALSE(font.Render(U'A', glyph));
    EXPECT_GT(font.Advance(U'A'), 0) << "layout still advances";
}

// 128 on the outline, rising inside, falling outside by 128 / spread a pixel.
TEST(DistanceField, MeasuresDistancesToTheShapesOutline) {
    const int size = 10;
    std::vector<uint8_t> square(size * size, 255);
    std::vector<uint8_t> field = detail::DistanceField(square.data(), size, size, size, 4, 4);
    // A margin of 4 on each side makes the field 18 pixels wide, and the square fills columns and
    // rows 4 to 13 of it.
    const int w = size + 8;
    ASSERT_EQ(field.size(), size_t(w * w));
    auto at = [&](int x, int y) { return int(field[size_t(y * w + x)]); };
    EXPECT_EQ(at(0, 9), 0) << "four pixels out: the end of the spread";
    // With a spread of 4 each pixel is worth 128 / 4 = 32, so two pixels out is 128 - 64 = 64.
    // Measured from the pixel's centre it is 1.5 pixels, or 80, which the tolerance allows.
    EXPECT_NEAR(at(2, 9), 64, 20) << "two pixels out";
    EXPECT_GT(at(9, 9), 200) << "deep inside";
    // Columns 3 and 4 lie on either side of the square's left edge, so the values have to cross
    // 128 between them.
    EXPECT_LT(at(3, 9), 128);
    EXPECT_GT(at(4, 9), 128);
    // An edge pixel half covered moves the outline through it.
    std::vector<uint8_t> soft(size * size, 255);
    // Only the leftmost column of the square is half covered; with the margin it becomes column 4
    // of the field, read below.
    for (int y = 0; y < size; ++y) soft[size_t(y * size)] = 128;
    std::vector<uint8_t> softened = detail::DistanceField(soft.data(), size, size, size, 4, 4);
    EXPECT_NEAR(int(softened[size_t(9 * w + 4)]), 128, 10);
}

TEST(Utf8Decode, ReadsCodePointsAndReplacesBrokenBytes) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    // Each byte that fits no sequence becomes one U+FFFD, so a character cut off after two bytes
    // gives two. A broken start does not swallow the letter after it. The last text is split into
    // two literals because A is a hex digit and would otherwise be read as part of the escape.
    const Case cases[] = {
        {"A+1", U"A+1"},
        {"\xE4\xB8\xAD\xE6\x96\x87", U"中文"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\xE4\xB8", U"\uFFFD\uFFFD"},
        {"\xE4"
         "A",
         U"\uFFFDA"},
    };
    for (const Case& c : cases) EXPECT_EQ(detail::DecodeUtf8(c.text), c.expected) << c.text;
}

#endif  // VELKARN_HAS_RENDER_GL
