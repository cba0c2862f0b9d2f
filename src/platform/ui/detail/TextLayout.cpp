/*
 * Turns UTF-8 text into measured lines. LayoutText decodes the text, cuts it at newlines and feeds
 * every paragraph, one code point at a time, to a fresh LineBreaker that writes into the block's
 * own vector. The breaker holds the open line, its running width and the last place it may break,
 * so Finish has to follow the last Add or the open line is lost.
 */
#include "platform/ui/detail/TextLayout.h"

#include <algorithm>

#include "platform/ui/BuiltinTextMetrics.h"
#include "platform/ui/detail/Utf8.h"

namespace detail {

namespace {

// Lays one paragraph (no '\n') into `out`.
class LineBreaker {
public:
    LineBreaker(float fontSize, float wrapWidth, const TextMetrics& metrics, std::vector<LaidOutLine>& out)
        : _fontSize(fontSize), _wrapWidth(wrapWidth), _metrics(metrics), _out(out) {}

    void Add(char32_t c) {
        float advance = _metrics.Advance(c, _fontSize);
        bool wide = BuiltinTextMetrics::IsWide(c);
        // A space never causes a wrap: it may hang past the edge, and Emit trims it. The small
        // tolerance keeps rounding in the summed advances from wrapping a line that just fits.
        if (c != ' ' && !_line.empty() && _wrapWidth > 0 && _width + advance > _wrapWidth + 1e-4f) {
            if (wide) _breakAt = _line.size();
            Wrap();
        }
        if (wide && !_line.empty()) _breakAt = _line.size();
        _line.push_back(c);
        _width += advance;
        if (c == ' ' || wide) _breakAt = _line.size();
    }

    void Finish() { Emit(_line); }

private:
    void Wrap() {
        // Without a usable break the whole line goes out and the word is split here. With advances
        // of 1 and a wrap width of 5, "ab cde" has _breakAt at 3 when 'e' arrives: "ab" is emitted
        // and "cd" carried over.
        size_t at = _breakAt > 0 && _breakAt < _line.size() ? _breakAt : _line.size();
        std::u32string rest = _line.substr(at);
        _line.resize(at);
        Emit(_line);
        size_t firstKept = rest.find_first_not_of(U' ');
        _line = firstKept == std::u32string::npos ? U"" : rest.substr(firstKept);
        _width = Measure(_line);
        _breakAt = 0;
    }

    void Emit(std::u32string line) {
        if (_wrapWidth > 0)
            while (!line.empty() && line.back() == U' ') line.pop_back();
        _out.push_back({line, Measure(line)});
    }

    float Measure(const std::u32string& line) const {
        float width = 0;
        for (char32_t c : line) width += _metrics.Advance(c, _fontSize);
        return width;
    }

    float _fontSize;
    float _wrapWidth;
    const TextMetrics& _metrics;
    std::vector<LaidOutLine>& _out;
    std::u32string _line;
    float _width = 0;
    size_t _breakAt = 0;  // where the line may break, 0 for nowhere yet
};

}  // namespace

float TextBlock::Width() const {
    float width = 0;
    for (const LaidOutLine& line : lines) width = std::max(width, line.width);
    return width;
}

TextBlock LayoutText(std::string_view text, float fontSize, float lineSpacing, float wrapWidth,
                     const TextMetrics& metrics) {
    TextBlock block;
    block.lineHeight = metrics.LineHeight(fontSize) * lineSpacing;
    if (text.empty()) return block;
    std::u32string codePoints = DecodeUtf8(text);
    size_t start = 0;
    // The <= gives text that ends in '\n' a last empty line, so "a\n" makes two lines.
    while (start <= codePoints.size()) {
        size_t end = codePoints.find(U'\n', start);
        if (end == std::u32string::npos) end = codePoints.size();
        LineBreaker breaker(fontSize, wrapWidth, metrics, block.lines);
        for (size_t i = start; i < end; ++i) breaker.Add(codePoints[i]);
        breaker.Finish();
        start = end + 1;
    }
    return block;
}

}  // namespace detail
