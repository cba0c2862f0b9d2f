#pragma once
#include <unordered_map>

#include "platform/math/Math.h"

class Font;

namespace detail {

// Where a glyph's distance field sits in the atlas, with its measures (Font's pixels).
struct GlyphSlot {
    Vector2 uvTopLeft{0, 0};
    Vector2 uvBottomRight{0, 0};
    float width = 0;  // the picture, margin included
    float height = 0;
    float left = 0;
    float top = 0;
    float advance = 0;
    bool visible = false;  // has a picture (a space has none)
};

// One single-channel texture of distance-field glyphs, filled on demand in shelves. When
// a glyph no longer fits, the atlas first doubles (up to MaxSize), then starts empty
// again; Generation() changes each time, so whoever holds slots asks again.
class GlGlyphAtlas {
public:
    static constexpr int StartSize = 1024;
    static constexpr int MaxSize = 4096;

    explicit GlGlyphAtlas(const Font& font);
    ~GlGlyphAtlas();
    GlGlyphAtlas(const GlGlyphAtlas&) = delete;
    GlGlyphAtlas& operator=(const GlGlyphAtlas&) = delete;

    const GlyphSlot& Get(char32_t codePoint);
    unsigned Texture() const { return _texture; }
    int Generation() const { return _generation; }
    int Size() const { return _size; }
    size_t GlyphCount() const { return _slots.size(); }
    const Font& GetFont() const { return _font; }

private:
    void Reset(int size);
    bool Place(int width, int height, int& x, int& y);

    const Font& _font;
    unsigned _texture = 0;
    int _size = 0;
    int _generation = 0;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    std::unordered_map<char32_t, GlyphSlot> _slots;
};

}  // namespace detail
