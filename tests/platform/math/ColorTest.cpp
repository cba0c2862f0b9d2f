/*
 * Checks colour parsing, formatting, blending and arithmetic. Hex text becomes a Color with
 * channels from 0 to 1 and is turned back into text, while the operators are compared channel by
 * channel through Near.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/math/Math.h"
#include "platform/math/MathAssert.h"

namespace {

// Six digits leave alpha at 1 and eight set it, so 80 at the end gives 128/255. Letters may be in
// either case.
TEST(Color, FromHexReadsSixAndEightDigits) {
    struct Case {
        const char* text;
        Color expected;
    } cases[] = {
        {"#FF0000", Color::Red},
        {"#ffffff", Color::White},
        {"#000000", Color::Black},
        {"#00ff0080", {0, 1, 0, 128.0f / 255}},
        {"#1A2b3C", {26.0f / 255, 43.0f / 255, 60.0f / 255, 1}},
        {"#00000000", Color::Clear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Color> color = Color::FromHex(c.text);
        ASSERT_TRUE(color.has_value());
        EXPECT_TRUE(Near(*color, c.expected));
    }
}

// The hash is required and only six or eight hex digits may follow, with no short form and no
// surrounding or inner whitespace.
TEST(Color, FromHexRefusesAnythingElse) {
    for (const char* text : {"", "#", "FF0000", "#FFF", "#FF000", "#FF00000", "#FF0000FF0", "#GG0000",
                             "#FF 000", "#FF0000\n", "0x00FF00"}) {
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        EXPECT_FALSE(Color::FromHex(text).has_value());
    }
}

// ToHex writes upper case and includes alpha, so only text already in that form returns unchanged.
// Channels outside 0 to 1 are clamped first: 2 becomes FF and -1 becomes 00.
TEST(Color, ToHexRoundTripsAndClamps) {
    for (const char* text : {"#12AB34FF", "#00000000", "#FFFFFF80"}) {
        EXPECT_EQ(Color::FromHex(text)->ToHex(), text);
    }
    EXPECT_EQ((Color{2, -1, 0.5f, 1}.ToHex()), "#FF0080FF");  // 0.5 * 255 = 127.5 rounds up to 0x80
}

TEST(Color, LerpAndArithmeticWorkPerChannel) {
    EXPECT_TRUE(Near(Color::Lerp(Color::Black, Color::White, 0.25f), {0.25f, 0.25f, 0.25f, 1}));
    EXPECT_TRUE(Near(Color::Lerp(Color::Clear, Color::Red, 0.5f), {0.5f, 0, 0, 0.5f}));
    EXPECT_TRUE(Near(Color::Lerp(Color::Black, Color::White, 2), Color::White));
    EXPECT_TRUE(Near(Color::Lerp(Color::Black, Color::White, -1), Color::Black));
    // Scaling, adding and subtracting include alpha, so half of an opaque red is also half
    // transparent.
    EXPECT_TRUE(Near(Color::Red * 0.5f, {0.5f, 0, 0, 0.5f}));
    EXPECT_TRUE(Near(Color::Red + Color::Green, {1, 1, 0, 2}));  // not clamped
    EXPECT_TRUE(Near(Color::White * Color::Gray, Color::Gray));
    EXPECT_TRUE(Near(Color::White - Color::Blue, {1, 1, 0, 0}));
    EXPECT_EQ(Color{}, Color::White);
    EXPECT_NE(Color::Red, Color::Green);
}

}  // namespace
