/*
 * Lays the text out and hands it to drawing as placed lines. FillDrawItem settles the font size
 * first, which under best fit means trying sizes from large to small, then gets the wrapped lines
 * and positions them by the alignment. Layouts and the best fit result are cached together with
 * the inputs they came from, so changing a field needs no reset: the next comparison fails and the
 * work is redone.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/detail/EnumField.h"
#include "platform/ui/detail/TextLayout.h"
#include "platform/ui/detail/Utf8.h"

REGISTER_COMPONENT(Text);

namespace detail {

// Two layouts are kept so that the unwrapped one behind PreferredWidth and the wrapped one used
// for height and drawing do not push each other out.
struct TextCache {
    struct Entry {
        std::string text;
        int size = -1;
        float lineSpacing = 0;
        float wrapWidth = 0;
        // Null until the entry is filled, and the current metrics have a real address, so an
        // unused entry cannot match.
        const TextMetrics* metrics = nullptr;
        TextBlock block;
    };
    Entry entries[2];
    int next = 0;

    // What best fit chose, and for what.
    struct Fit {
        std::string text;
        Vector2 room{-1, -1};
        float wrapWidth = 0;
        float lineSpacing = 0;
        int minSize = 0, maxSize = 0;
        bool wrapLines = false, clipHeight = false;
        const TextMetrics* metrics = nullptr;
        int size = 0;
        // The chosen size is left out, being the answer and not part of the question.
        bool operator==(const Fit& o) const {
            return text == o.text && room == o.room && wrapWidth == o.wrapWidth &&
                   lineSpacing == o.lineSpacing && minSize == o.minSize && maxSize == o.maxSize &&
                   wrapLines == o.wrapLines && clipHeight == o.clipHeight && metrics == o.metrics;
        }
    } fit;
};

}  // namespace detail

namespace {

// The alignment's column (0 left, 1 centre, 2 right) and row (0 top, 1 middle, 2 bottom).
int Column(Text::Anchor anchor) {
    // Relies on Anchor being listed row by row, three to a row: MiddleRight is 5, so column 5 % 3
    // = 2 (right) and row 5 / 3 = 1 (middle).
    return static_cast<int>(anchor) % 3;
}
int Row(Text::Anchor anchor) {
    return static_cast<int>(anchor) / 3;
}

}  // namespace

float Text::WrapWidth() const {
    // A width of 0 tells the layout not to wrap.
    if (horizontalOverflow != HorizontalWrap::Wrap) return 0;
    RectTransform* rect = GetRectTransform();
    // A rect of no width cannot hold a glyph; lay the text out on one line instead.
    return rect ? std::max(rect->Size().x, 0.0f) : 0;
}

// The constructor and destructor are defined here because the unique_ptr needs the complete
// TextCache, which the header only declares.
Text::Text() : _cache(std::make_unique<detail::TextCache>()) {}

Text::~Text() = default;

// The reference points into the cache and holds until its slot is reused, which can happen two new
// layouts later. Use it before asking for others.
const detail::TextBlock& Text::Layout(int size, float wrapWidth) const {
    const TextMetrics* metrics = &TextMetrics::Current();
    for (const auto& entry : _cache->entries)
        if (entry.size == size && entry.wrapWidth == wrapWidth && entry.lineSpacing == lineSpacing &&
            entry.metrics == metrics && entry.text == text)
            return entry.block;
    auto& entry = _cache->entries[_cache->next];
    // The slots are refilled in turn, whichever was read last.
    _cache->next = (_cache->next + 1) % 2;
    entry = {text,      size,    lineSpacing,
             wrapWidth, metrics, detail::LayoutText(text, float(size), lineSpacing, wrapWidth, *metrics)};
    return entry.block;
}

float Text::PreferredWidth() const {
    return Layout(FontSizeUsed(), 0).Width();
}

float Text::PreferredHeight() const {
    return Layout(FontSizeUsed(), WrapWidth()).Height();
}

int Text::FontSizeUsed() const {
    RectTransform* rect = GetRectTransform();
    if (!bestFit || !rect) return fontSize;
    // The values are matched to Fit's members by position, so both lists must keep the same order.
    detail::TextCache::Fit asked{text,
                                 rect->Size(),
                                 WrapWidth(),
                                 lineSpacing,
                                 resizeTextMinSize,
                                 resizeTextMaxSize,
                                 horizontalOverflow == HorizontalWrap::Wrap,
                                 verticalOverflow == VerticalWrap::Truncate,
                                 &TextMetrics::Current()};
    if (asked == _cache->fit) return _cache->fit.size;
    // The smallest size is the fallback and is not tested, so the text may still not fit. It is
    // also the answer when the maximum is not above the minimum.
    asked.size = resizeTextMinSize;
    for (int size = resizeTextMaxSize; size > resizeTextMinSize; --size) {
        // Trial sizes bypass Layout, which would otherwise lose its two kept entries to them.
        detail::TextBlock block =
            detail::LayoutText(text, float(size), lineSpacing, asked.wrapWidth, *asked.metrics);
        // A direction in which the text may overflow does not limit the size. The small tolerance
        // keeps rounding errors from rejecting a text that fits exactly.
        bool fitsWidth = !asked.wrapLines || block.Width() <= asked.room.x + 1e-3f;
        bool fitsHeight = !asked.clipHeight || block.Height() <= asked.room.y + 1e-3f;
        if (fitsWidth && fitsHeight) {
            asked.size = size;
            break;
        }
    }
    _cache->fit = asked;
    return asked.size;
}

bool Text::FillDrawItem(UiDrawItem& item) {
    RectTransform* rect = GetRectTransform();
    if (text.empty() || !rect) return false;
    int size = FontSizeUsed();
    const detail::TextBlock& block = Layout(size, WrapWidth());
    Vector2 room = rect->Size();
    size_t shown = block.lines.size();
    // Only whole lines are shown: a height of 50 with lines of 20 gives 2.5, cut to 2. The check
    // on lineHeight avoids dividing by zero.
    if (verticalOverflow == VerticalWrap::Truncate && block.lineHeight > 0)
        shown = std::min(shown, size_t(std::max(0.0f, (room.y + 1e-3f) / block.lineHeight)));
    float height = block.lineHeight * float(shown);
    // Heights are measured upwards from the rect's bottom edge. With a room of 100 and two lines
    // of 20, the block's top is at 100 for upper, 70 for middle and 40 for lower.
    float top = Row(alignment) == 0 ? room.y : Row(alignment) == 1 ? (room.y + height) * 0.5f : height;
    for (size_t i = 0; i < shown; ++i) {
        const detail::LaidOutLine& line = block.lines[i];
        // Negative when a line is wider than the rect: 140 in 100 leaves -40, so a centred line
        // starts at -20 and sticks out equally on both sides.
        float slack = room.x - line.width;
        float left = Column(alignment) == 0 ? 0 : Column(alignment) == 1 ? slack * 0.5f : slack;
        item.lines.push_back(
            {detail::EncodeUtf8(line.text), {left, top - block.lineHeight * float(i)}, line.width});
    }
    item.kind = UiDrawItem::Kind::Text;
    item.fontSize = float(size);
    item.fontStyle = static_cast<int>(fontStyle);
    item.alignment = static_cast<int>(alignment);
    // When the rect is too low for even one line, there is nothing to draw.
    return !item.lines.empty();
}

void Text::Describe(FieldVisitor& v) {
    Graphic::Describe(v);
    v("text", text);
    v("fontSize", fontSize);
    v("fontStyle", detail::EnumAsInt(fontStyle));
    v("alignment", detail::EnumAsInt(alignment));
    v("lineSpacing", lineSpacing);
    v("horizontalOverflow", detail::EnumAsInt(horizontalOverflow));
    v("verticalOverflow", detail::EnumAsInt(verticalOverflow));
    v("bestFit", bestFit);
    v("resizeTextMinSize", resizeTextMinSize);
    v("resizeTextMaxSize", resizeTextMaxSize);
}
