#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"

class Font;

namespace detail {

// One styled piece of a label line: code points [begin, end) of its layout's glyphs.
struct LabelPiece {
    size_t begin = 0;
    size_t end = 0;
    Color color;
    bool bold = false;
    bool italic = false;
    float scale = 0;  // world units per font pixel
};

struct LabelLine {
    size_t firstPiece = 0;
    size_t endPiece = 0;
    float width = 0;   // world units
    float height = 0;  // world units, the tallest piece's line
};

// A label's runs cut into lines at '\n', each piece measured.
struct LabelLayout {
    std::u32string glyphs;
    std::vector<LabelPiece> pieces;
    std::vector<LabelLine> lines;
    float height = 0;  // all lines
};

// Labels and UI lines laid out once and kept while they are shown: the same text on
// screen frame after frame (a gate's number, a score) is parsed and decoded only when it
// first shows, so a steady frame allocates nothing. What no pass used lately goes once
// there are many.
class GlLabelLayouts {
public:
    static constexpr size_t KeptUnused = 256;
    // Passes an entry is kept after its last use: a frame has a pass for each camera's
    // labels and one for the UI.
    static constexpr uint64_t KeptPasses = 8;

    const LabelLayout& Get(std::string_view text, Color color, float fontSize, const Font& font);
    const std::u32string& Decode(std::string_view text);
    // Ends a pass; once there are more than KeptUnused entries, drops those no pass used lately.
    void EndPass();
    size_t Size() const { return _layouts.size() + _decoded.size(); }

private:
    struct Key {
        std::string_view text;
        Color color;
        float fontSize;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    template <typename T>
    struct Kept {
        std::string text;  // the key's text points here
        T value;
        uint64_t frame = 0;
    };

    void LayOut(LabelLayout& layout, std::string_view text, Color color, float fontSize, const Font& font);
    template <typename Map>
    void Sweep(Map& map);

    // Node-based maps: the kept text, and the key viewing it, never move.
    std::unordered_map<Key, Kept<LabelLayout>, KeyHash> _layouts;
    std::unordered_map<std::string_view, Kept<std::u32string>> _decoded;
    uint64_t _frame = 1;
};

}  // namespace detail
