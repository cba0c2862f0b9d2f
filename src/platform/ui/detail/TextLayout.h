#pragma once
#include <string>
#include <string_view>
#include <vector>

class TextMetrics;

namespace detail {

struct LaidOutLine {
    std::u32string text;
    float width = 0;
};

struct TextBlock {
    std::vector<LaidOutLine> lines;
    float lineHeight = 0;  // line spacing included
    float Width() const;
    float Height() const { return lineHeight * float(lines.size()); }
};

// Breaks UTF-8 text into lines: at every '\n', and, with a wrap width above 0, wherever a
// line would grow wider: after a space, or before or after a wide (CJK) character, or
// inside a word that is wider than the whole line. Spaces at a wrap are dropped.
TextBlock LayoutText(std::string_view text, float fontSize, float lineSpacing, float wrapWidth,
                     const TextMetrics& metrics);

}  // namespace detail
