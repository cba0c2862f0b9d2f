#pragma once

// How wide glyphs are and how tall lines are, for laying out texts. The font back end
// installs one measured from the real font; until then the built-in estimate serves
// (BuiltinTextMetrics). Fonts are process-wide, so the current metrics are too.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The pen advance after a code point, in the units of fontSize.
    virtual float Advance(char32_t codePoint, float fontSize) const = 0;
    // Baseline to baseline, before the text's own line spacing.
    virtual float LineHeight(float fontSize) const = 0;

    static const TextMetrics& Current();
    // The caller keeps `metrics` alive while it is current; nullptr restores the built-in one.
    static void SetCurrent(const TextMetrics* metrics);
};
