#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// A font file (FreeType underneath) giving glyph measures and distance-field glyph
// pictures for the atlas. Everything is in pixels at RasterSize pixels per em; callers
// scale to the size they draw at. The default file is a CJK font that also carries Latin
// letters, so one face serves both languages.
class Font {
public:
    static constexpr int RasterSize = 48;  // pixels per em of the glyph pictures and measures
    static constexpr int Spread = 10;      // pixels of distance around each glyph picture

    // A glyph picture: `field` is Width() x Height() bytes, rows from the top, 128 on the
    // outline and higher inside; the picture's top-left corner sits `left` pixels right of
    // the pen and `top` pixels above the baseline (the margin included).
    struct Glyph {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        float advance = 0;
        std::vector<uint8_t> field;
    };

    explicit Font(const std::string& path = DefaultPath());
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The first font file found among the ones the game is known to work with.
    static std::string DefaultPath();

    bool IsLoaded() const { return _face != nullptr; }
    // Why the file did not load.
    const std::string& Error() const { return _error; }
    const std::string& Path() const { return _path; }

    // Pen advance after the code point; a code point the face lacks measures as its
    // replacement box.
    float Advance(char32_t codePoint) const;
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }  // below the baseline: negative
    float LineHeight() const { return _lineHeight; }
    bool HasGlyph(char32_t codePoint) const;
    // False for a face that did not load; blank glyphs (a space) give an empty field.
    bool Render(char32_t codePoint, Glyph& out) const;

private:
    bool Load(char32_t codePoint) const;

    std::string _path;
    std::string _error;
    void* _library = nullptr;  // FT_Library
    void* _face = nullptr;     // FT_Face
    float _ascender = 0;
    float _descender = 0;
    float _lineHeight = 0;
    mutable std::unordered_map<char32_t, float> _advances;
};
