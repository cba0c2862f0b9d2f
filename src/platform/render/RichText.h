#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

// A piece of a label drawn in one style.
struct TextRun {
    std::string text;
    Color color;
    float size = 0;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The label markup: <color=#RRGGBB(AA)>...</color>, <b>...</b>, <i>...</i>,
// <size=N>...</size> (N in the label's font size units), nested freely. Anything else in
// angle brackets, and a closing tag with nothing open, is shown as written.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor, float baseSize);
    // The text without its tags.
    static std::string Strip(std::string_view text);
};
