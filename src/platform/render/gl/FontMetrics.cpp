/*
 * Scales the font's measures linearly to the asked size: an advance of 24 at size 24 gives 12.
 */
#include "platform/render/gl/FontMetrics.h"

#include "platform/render/gl/Font.h"

float FontMetrics::Advance(char32_t codePoint, float fontSize) const {
    return _font.Advance(codePoint) / float(Font::RasterSize) * fontSize;
}

float FontMetrics::LineHeight(float fontSize) const {
    return _font.LineHeight() / float(Font::RasterSize) * fontSize;
}
