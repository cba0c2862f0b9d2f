/*
 * Turns text into textured quads, one for each visible glyph, by walking a pen along the baseline.
 * Glyph metrics and texture coordinates come from the atlas and the finished quads go to the shape
 * batch; nothing is drawn here.
 */
#include "platform/render/gl/detail/GlyphWriter.h"

#include <algorithm>

#include "platform/render/gl/Font.h"
#include "platform/render/gl/detail/GlGlyphAtlas.h"
#include "platform/render/gl/detail/GlShapeBatch.h"

namespace detail {

float OutlineEdge(float width) {
    // Turns the width into font pixels, then into a share of the field's full range, which covers
    // Spread on both sides of the edge. An outline half of Spread wide gives 0.25, so the level is
    // 0.5 - 0.25 = 0.25.
    float reach = width * float(Font::RasterSize) / (2.0f * float(Font::Spread));
    return std::clamp(0.5f - reach, 0.04f, 0.48f);
}

float FillEdge(bool bold) {
    return bold ? 0.43f : 0.5f;
}

float GlyphWriter::Measure(std::u32string_view text) const {
    float width = 0;
    // Asks the font rather than the atlas, so measuring requests no glyph slots.
    for (char32_t c : text) width += _atlas.GetFont().Advance(c);
    return width;
}

Vector3 GlyphWriter::Write(std::u32string_view text, Vector3 pen, Vector3 right, Vector3 up,
                           const GlyphStyle& style) {
    Vector4 shape{float(ShapeKind::Glyph), style.edge, style.outlineEdge, 0};
    for (char32_t c : text) {
        GlyphSlot slot = _atlas.Get(c);
        // A glyph without a picture adds no quad but still moves the pen below.
        if (slot.visible) {
            Vector3 topLeft = pen + right * slot.left + up * slot.top;
            Vector3 across = right * slot.width;
            Vector3 down = -up * slot.height;
            // Only the top corners get the lean. A slant of 0.2 on a slot 30 high moves them 6
            // font pixels along the baseline.
            Vector3 lean = right * (style.slant * slot.height);
            ShapeVertex bottomLeft{
                topLeft + down, {slot.uvTopLeft.x, slot.uvBottomRight.y}, style.color, shape, style.outline};
            ShapeVertex topLeftVertex{topLeft + lean, slot.uvTopLeft, style.color, shape, style.outline};
            ShapeVertex topRight{topLeft + across + lean,
                                 {slot.uvBottomRight.x, slot.uvTopLeft.y},
                                 style.color,
                                 shape,
                                 style.outline};
            ShapeVertex bottomRight{topLeft + across + down, slot.uvBottomRight, style.color, shape,
                                    style.outline};
            _batch.Quad(bottomLeft, topLeftVertex, topRight, bottomRight);
        }
        pen += right * slot.advance;
    }
    return pen;
}

}  // namespace detail
