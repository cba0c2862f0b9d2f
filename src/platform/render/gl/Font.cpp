/*
 * Opens a font face through FreeType and turns its glyphs into measures and distance-field
 * pictures. The constructor starts the library, opens the face and sets its size in turn; a
 * failure leaves _face null and a reason in _error, and glyph calls then find nothing to load.
 * Advance and Render share Load, which overwrites the face's one glyph slot, so its contents must
 * be used before the next load.
 */
#include "platform/render/gl/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>

#include "platform/render/gl/detail/DistanceField.h"

#ifndef VELKARN_FONT_FILE
#define VELKARN_FONT_FILE "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
#endif

namespace {

FT_Face Face(void* face) {
    return static_cast<FT_Face>(face);
}

}  // namespace

// When no candidate exists, the configured path is returned anyway, so the constructor's error can
// name it.
std::string Font::DefaultPath() {
    const char* candidates[] = {VELKARN_FONT_FILE, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                                "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const char* path : candidates) {
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored)) return path;
    }
    return VELKARN_FONT_FILE;
}

Font::Font(const std::string& path) : _path(path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        _error = "FreeType does not start";
        return;
    }
    _library = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        _error = "the font file " + path + " cannot be read (missing, or not a font)";
        return;
    }
    // Width 0 means "same as the height". _face is set after this succeeds, so a loaded font has
    // its measures.
    if (FT_Set_Pixel_Sizes(face, 0, RasterSize) != 0) {
        FT_Done_Face(face);
        _error = "the font file " + path + " has no scalable outlines";
        return;
    }
    _face = face;
    // FreeType counts in 1/64 pixel: 2880 becomes 45.
    _ascender = float(face->size->metrics.ascender) / 64.0f;
    _descender = float(face->size->metrics.descender) / 64.0f;
    _lineHeight = float(face->size->metrics.height) / 64.0f;
}

Font::~Font() {
    // The face goes first, because closing the library frees its faces too.
    if (_face) FT_Done_Face(Face(_face));
    if (_library) FT_Done_FreeType(static_cast<FT_Library>(_library));
}

bool Font::HasGlyph(char32_t codePoint) const {
    return _face && FT_Get_Char_Index(Face(_face), FT_ULong(codePoint)) != 0;
}

bool Font::Load(char32_t codePoint) const {
    return _face && FT_Load_Char(Face(_face), FT_ULong(codePoint), FT_LOAD_DEFAULT) == 0;
}

float Font::Advance(char32_t codePoint) const {
    if (auto found = _advances.find(codePoint); found != _advances.end()) return found->second;
    // A failed load measures half an em, 24 pixels, and is cached as well.
    float advance = Load(codePoint) ? float(Face(_face)->glyph->advance.x) / 64.0f : RasterSize * 0.5f;
    _advances.emplace(codePoint, advance);
    return advance;
}

bool Font::Render(char32_t codePoint, Glyph& out) const {
    out = {};
    if (!Load(codePoint)) return false;
    FT_GlyphSlot slot = Face(_face)->glyph;
    out.advance = float(slot->advance.x) / 64.0f;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return true;
    // The margin lies on both sides: a 20 x 30 bitmap with left 2 and top 30 becomes 40 x 50 with
    // left -8 and top 40.
    out.width = int(bitmap.width) + 2 * Spread;
    out.height = int(bitmap.rows) + 2 * Spread;
    out.left = slot->bitmap_left - Spread;
    out.top = slot->bitmap_top + Spread;
    out.field = detail::DistanceField(bitmap.buffer, int(bitmap.width), int(bitmap.rows), bitmap.pitch,
                                      Spread, float(Spread));
    return true;
}
