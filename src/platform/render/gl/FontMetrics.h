#pragma once
#include "platform/ui/TextMetrics.h"

class Font;

// The UI's text measures taken from a real font, so that laid-out lines match the glyphs
// drawn. Install with TextMetrics::SetCurrent(&metrics); the font must outlive it.
class FontMetrics : public TextMetrics {
public:
    explicit FontMetrics(const Font& font) : _font(font) {}

    float Advance(char32_t codePoint, float fontSize) const override;
    float LineHeight(float fontSize) const override;

private:
    const Font& _font;
};
