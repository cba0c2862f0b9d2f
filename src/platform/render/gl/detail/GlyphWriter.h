#pragma once
#include <string_view>

#include "platform/math/Math.h"

namespace detail {

class GlGlyphAtlas;
class GlShapeBatch;

// How glyphs are filled: `edge` is the distance-field level of the outline of a letter
// (0.5; lower draws bolder), `outlineEdge` the level the outline ring reaches out to
// (below 0 for no ring), `slant` the sideways lean per unit of height (italics).
struct GlyphStyle {
    Color color = Color::White;
    Color outline = Color::Clear;
    float edge = 0.5f;
    float outlineEdge = -1;
    float slant = 0;
};

// The field level an outline `width` em wide reaches, kept inside the field's spread.
float OutlineEdge(float width);
// The fill level for regular or bold letters.
float FillEdge(bool bold);

// Lays glyph quads along a baseline into a shape batch.
class GlyphWriter {
public:
    GlyphWriter(GlGlyphAtlas& atlas, GlShapeBatch& batch) : _atlas(atlas), _batch(batch) {}

    // Adds `text` with its baseline from `pen`; `right` and `up` are one font pixel
    // (Font::RasterSize per em) along the baseline and upwards, in the batch's space.
    // Returns the pen after the last glyph.
    Vector3 Write(std::u32string_view text, Vector3 pen, Vector3 right, Vector3 up, const GlyphStyle& style);
    // The advance of `text` in font pixels.
    float Measure(std::u32string_view text) const;

private:
    GlGlyphAtlas& _atlas;
    GlShapeBatch& _batch;
};

}  // namespace detail
