/*
 * Caches two kinds of text work: Get keeps measured layouts by text, colour and size, and Decode
 * keeps code points by text alone. Both stamp the entry with the current pass number, which
 * EndPass advances after dropping stale entries, so returned references should not be held past
 * EndPass. The font is not part of the key, so one instance serves one font.
 */
#include "platform/render/gl/detail/GlLabelLayouts.h"

#include <algorithm>
#include <functional>

#include "platform/render/RichText.h"
#include "platform/render/gl/Font.h"
#include "platform/ui/detail/Utf8.h"

namespace detail {

size_t GlLabelLayouts::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<std::string_view>{}(key.text);
    for (float part : {key.color.r, key.color.g, key.color.b, key.color.a, key.fontSize})
        hash = hash * 31 + std::hash<float>{}(part);
    return hash;
}

const LabelLayout& GlLabelLayouts::Get(std::string_view text, Color color, float fontSize, const Font& font) {
    auto found = _layouts.find(Key{text, color, fontSize});
    if (found == _layouts.end()) {
        // The key is made again over the kept copy of the text, which outlives the caller's.
        auto node = _layouts.extract(_layouts.emplace(Key{text, color, fontSize}, Kept<LabelLayout>{}).first);
        node.mapped().text = std::string(text);
        // A key can be changed only while its node is out of the map. The characters are equal, so
        // the hash is too, and later lookups find the node.
        node.key().text = node.mapped().text;
        found = _layouts.insert(std::move(node)).position;
        LayOut(found->second.value, text, color, fontSize, font);
    }
    found->second.frame = _frame;
    return found->second.value;
}

const std::u32string& GlLabelLayouts::Decode(std::string_view text) {
    auto found = _decoded.find(text);
    if (found == _decoded.end()) {
        auto node = _decoded.extract(_decoded.emplace(text, Kept<std::u32string>{}).first);
        node.mapped().text = std::string(text);
        node.key() = node.mapped().text;
        node.mapped().value = DecodeUtf8(text);
        found = _decoded.insert(std::move(node)).position;
    }
    found->second.frame = _frame;
    return found->second.value;
}

void GlLabelLayouts::LayOut(LabelLayout& layout, std::string_view text, Color color, float fontSize,
                            const Font& font) {
    layout.glyphs.clear();
    layout.pieces.clear();
    layout.lines.assign(1, LabelLine{});
    for (const TextRun& run : RichText::Parse(text, color, fontSize)) {
        std::u32string decoded = DecodeUtf8(run.text);
        float lineHeight = run.size / 10;
        float scale = lineHeight / font.LineHeight();
        size_t start = 0;
        // The test includes the end so that a run ending in '\n' makes one more turn: "A\n" leaves
        // an empty piece on the second line, which gives that line its height.
        while (start <= decoded.size()) {
            size_t end = std::min(decoded.find(U'\n', start), decoded.size());
            // Fetched anew each turn, because the push_back into lines below can move them.
            LabelLine& line = layout.lines.back();
            LabelPiece piece{layout.glyphs.size(), 0, run.color, run.bold, run.italic, scale};
            for (size_t i = start; i < end; ++i) {
                layout.glyphs.push_back(decoded[i]);
                line.width += font.Advance(decoded[i]) * scale;
            }
            piece.end = layout.glyphs.size();
            layout.pieces.push_back(piece);
            line.endPiece = layout.pieces.size();
            line.height = std::max(line.height, lineHeight);
            if (end == decoded.size()) break;
            // The new line starts with an empty piece range; the rest of this run and any later
            // runs extend it.
            layout.lines.push_back({layout.pieces.size(), layout.pieces.size(), 0, 0});
            start = end + 1;
        }
    }
    layout.height = 0;
    for (const LabelLine& line : layout.lines) layout.height += line.height;
}

template <typename Map>
void GlLabelLayouts::Sweep(Map& map) {
    if (map.size() <= KeptUnused) return;
    // An entry last used in pass 10 survives the sweep of pass 17 (age 7) and goes in that of pass
    // 18 (age 8).
    std::erase_if(map, [this](const auto& entry) { return _frame - entry.second.frame >= KeptPasses; });
}

void GlLabelLayouts::EndPass() {
    Sweep(_layouts);
    Sweep(_decoded);
    ++_frame;
}

}  // namespace detail
