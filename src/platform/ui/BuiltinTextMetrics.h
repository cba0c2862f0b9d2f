#pragma once
#include "platform/ui/TextMetrics.h"

// An estimate close to a plain sans-serif face: CJK ideographs, kana, hangul and
// full-width forms 1 em wide, digits 0.6 em, spaces 0.3 em, everything else 0.55 em;
// lines 1.2 em apart.
class BuiltinTextMetrics : public TextMetrics {
public:
    static constexpr float WideEm = 1.0f;
    static constexpr float DigitEm = 0.6f;
    static constexpr float SpaceEm = 0.3f;
    static constexpr float OtherEm = 0.55f;
    static constexpr float LineEm = 1.2f;

    float Advance(char32_t codePoint, float fontSize) const override;
    float LineHeight(float fontSize) const override { return LineEm * fontSize; }

    static bool IsWide(char32_t codePoint);
};
