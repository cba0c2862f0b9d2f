/*
 * Walks the bytes once, copying ASCII directly and assembling longer sequences from a lead byte
 * and its continuation bytes.
 */
#include "platform/render/gl/detail/Utf8Decode.h"

namespace detail {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Continuation bytes a lead byte announces; -1 for a byte that cannot start a sequence.
int ContinuationCount(unsigned char lead) {
    if (lead < 0x80) return 0;
    if ((lead >> 5) == 0x6) return 1;
    if ((lead >> 4) == 0xE) return 2;
    if ((lead >> 3) == 0x1E) return 3;
    return -1;
}

}  // namespace

std::u32string CodePointsOf(std::string_view text) {
    std::u32string out;
    // Each byte yields at most one code point, so this is enough room.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = ContinuationCount(lead);
        if (extra == 0) {
            out.push_back(lead);
            ++i;
            continue;
        }
        bool whole = extra > 0 && i + size_t(extra) < text.size();
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. C3
        // A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t code = whole ? char32_t(lead & (0x3F >> extra)) : 0;
        for (int k = 1; whole && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + size_t(k)]);
            whole = (next >> 6) == 0x2;
            code = (code << 6) | (next & 0x3F);
        }
        if (!whole) {
            out.push_back(Replacement);
            // Skips the lead alone, so the bytes after it are read again: E2 82 41 gives two
            // replacements, then A.
            ++i;
            continue;
        }
        out.push_back(code);
        i += size_t(extra) + 1;
    }
    return out;
}

}  // namespace detail
