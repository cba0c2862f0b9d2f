/*
 * Renders a glyph the first time it is asked for, packs its distance field into one texture and
 * remembers where it went. Glyphs fill shelves from left to right, and a new shelf starts below
 * the tallest glyph of the last. When one does not fit, everything is dropped and the texture
 * starts again, larger if it can be. A returned slot reference holds only until that happens.
 */
#include "platform/render/gl/detail/GlGlyphAtlas.h"

#include "platform/render/gl/detail/GlApi.h"

#include <algorithm>
#include <vector>

#include "platform/render/gl/Font.h"

namespace detail {

namespace {
constexpr int Gap = 1;  // empty texels between glyphs, so filtering never bleeds
}

GlGlyphAtlas::GlGlyphAtlas(const Font& font) : _font(font) {
    Reset(StartSize);
}

GlGlyphAtlas::~GlGlyphAtlas() {
    if (_texture) glDeleteTextures(1, &_texture);
}

// The texture name survives, but its storage is replaced. The slots must go with it, because their
// uvs point at texels that are now empty.
void GlGlyphAtlas::Reset(int size) {
    if (!_texture) glGenTextures(1, &_texture);
    _size = size;
    glBindTexture(GL_TEXTURE_2D, _texture);
    std::vector<uint8_t> empty(size_t(size) * size_t(size), 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _slots.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
    ++_generation;
}

// With _size 1024 and _shelfX 1000, a glyph 30 wide would end at 1030, so it starts the next shelf
// at x 0.
bool GlGlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (_shelfX + width > _size) {
        _shelfY += _shelfHeight + Gap;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + height > _size || width > _size) return false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + Gap;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

const GlyphSlot& GlGlyphAtlas::Get(char32_t codePoint) {
    if (auto found = _slots.find(codePoint); found != _slots.end()) return found->second;
    Font::Glyph glyph;
    GlyphSlot slot;
    if (_font.Render(codePoint, glyph)) {
        slot.advance = glyph.advance;
        slot.width = float(glyph.width);
        slot.height = float(glyph.height);
        slot.left = float(glyph.left);
        slot.top = float(glyph.top);
    } else {
        slot.advance = _font.Advance(codePoint);
    }
    if (!glyph.field.empty()) {
        int x = 0, y = 0;
        if (!Place(glyph.width, glyph.height, x, y)) {
            // Sizes go 1024, 2048, 4096; at 4096 the atlas is emptied without growing.
            Reset(std::min(_size * 2, MaxSize));
            // Too big even for the emptied atlas: the slot is kept invisible, with its advance, so
            // text still spaces correctly.
            if (!Place(glyph.width, glyph.height, x, y)) return _slots.emplace(codePoint, slot).first->second;
        }
        glBindTexture(GL_TEXTURE_2D, _texture);
        // Rows are tightly packed bytes; the default alignment of 4 would read a 30-wide row as 32
        // bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, glyph.width, glyph.height, GL_RED, GL_UNSIGNED_BYTE,
                        glyph.field.data());
        // Read only after placing, since a Reset may have changed _size.
        float size = float(_size);
        slot.uvTopLeft = {float(x) / size, float(y) / size};
        slot.uvBottomRight = {float(x + glyph.width) / size, float(y + glyph.height) / size};
        slot.visible = true;
    }
    return _slots.emplace(codePoint, slot).first->second;
}

}  // namespace detail
