#include "platform/ui/BuiltinTextMetrics.h"

bool BuiltinTextMetrics::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) ||  // hangul jamo
           (c >= 0x2E80 && c <= 0x303E) ||  // CJK radicals, symbols and punctuation
           (c >= 0x3040 && c <= 0xA4CF) ||  // kana, bopomofo, CJK ideographs, yi
           (c >= 0xAC00 && c <= 0xD7A3) ||  // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // CJK compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||  // full-width signs
           (c >= 0x20000 && c <= 0x3FFFD);  // supplementary ideographs
}

float BuiltinTextMetrics::Advance(char32_t c, float fontSize) const {
    if (IsWide(c)) return WideEm * fontSize;
    if (c >= '0' && c <= '9') return DigitEm * fontSize;
    if (c == ' ') return SpaceEm * fontSize;
    return OtherEm * fontSize;
}
