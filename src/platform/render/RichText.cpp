/*
 * Turns label markup into runs of equally styled text with a stack of styles. Parse scans for '<'
 * and lets ReadTag push or pop a style; the text between accepted tags is emitted in the style
 * that was on top before the tag. Strip joins the text of the same runs, so both agree on what
 * counts as a tag.
 */
#include "platform/render/RichText.h"

#include <charconv>
#include <optional>

namespace {

struct Style {
    Color color;
    float size;
    bool bold;
    bool italic;
    std::string closer;  // the tag name that ends this style
};

// Reads "<name=value>" or "</name>" at `at`; false when it is not one of ours.
bool ReadTag(std::string_view text, size_t at, std::vector<Style>& styles, size_t& length) {
    size_t end = text.find('>', at);
    if (end == std::string_view::npos) return false;
    std::string_view inside = text.substr(at + 1, end - at - 1);
    // Counts both brackets: "<b>" has length 3.
    length = end - at + 1;
    if (!inside.empty() && inside.front() == '/') {
        // The bottom entry is the base style and is never popped. Only the innermost tag can be
        // closed, so in "<b><i>x</b>" the "</b>" stays as text.
        if (styles.size() <= 1 || styles.back().closer != inside.substr(1)) return false;
        styles.pop_back();
        return true;
    }
    // A new style starts from the current one, so nested tags add up.
    Style next = styles.back();
    if (inside == "b") {
        next.bold = true;
    } else if (inside == "i") {
        next.italic = true;
    } else if (inside.starts_with("color=")) {
        std::optional<Color> color = Color::FromHex(inside.substr(6));
        if (!color) return false;
        next.color = *color;
    } else if (inside.starts_with("size=")) {
        std::string_view number = inside.substr(5);
        float size = 0;
        auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), size);
        // The number must fill the whole value and not be zero or negative: "12px" and "0" are
        // both refused.
        if (error != std::errc() || ptr != number.data() + number.size() || size <= 0) return false;
        next.size = size;
    } else {
        return false;
    }
    // The closing name stops at '=', so "color=#FF0000" is closed by "color".
    std::string_view name = inside.substr(0, inside.find('='));
    next.closer = std::string(name);
    styles.push_back(next);
    return true;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor, float baseSize) {
    std::vector<Style> styles{{baseColor, baseSize, false, false, ""}};
    std::vector<TextRun> runs;
    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        const Style& s = styles.back();
        // Neighbouring pieces in the same style join: "a<b></b>b" gives the single run "ab".
        if (!runs.empty() && runs.back().color == s.color && runs.back().size == s.size &&
            runs.back().bold == s.bold && runs.back().italic == s.italic) {
            runs.back().text += piece;
            return;
        }
        runs.push_back({std::string(piece), s.color, s.size, s.bold, s.italic});
    };
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        size_t length = 0;
        if (text[at] != '<') continue;
        // ReadTag changes a copy, because emit still needs the old top style for the text before
        // the tag.
        std::vector<Style> after = styles;
        // A refused '<' stays in the pending text and the scan moves on one character, so in "a <
        // <b>" the real tag is still found.
        if (!ReadTag(text, at, after, length)) continue;
        emit(text.substr(start, at - start));  // the text before the tag keeps the old style
        styles = std::move(after);
        // Lands on the '>', and the loop's own step moves past it: "<b>" at 4 gives 6, and the
        // next piece starts at 7.
        at += length - 1;
        start = at + 1;
    }
    emit(text.substr(start));
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    // The colour and size are placeholders, since only the text is used.
    for (const TextRun& run : Parse(text, Color::White, 1)) plain += run.text;
    return plain;
}
