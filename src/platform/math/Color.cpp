/*
 * Converts colours to and from hex text and blends them. Parsing rejects a malformed text as a
 * whole, and writing clamps the channels, so values outside 0..1 do not survive a round trip.
 */
#include "platform/math/Color.h"

#include <algorithm>
#include <cmath>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One channel from two hex digits, or -1 when either is not a hex digit.
int HexByte(std::string_view twoDigits) {
    int high = HexDigit(twoDigits[0]);
    int low = HexDigit(twoDigits[1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

int ToByte(float channel) {
    // Rounds to the nearest step: 0.5 becomes 127.5 and then 128.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color Color::Lerp(Color from, Color to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * t;
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha stays 1 when the text has only six digits.
    float channels[4] = {1, 1, 1, 1};
    // Two digits per channel: "#FF8000" gives 1, 128 / 255 (about 0.502) and 0.
    for (size_t i = 0; i * 2 < text.size(); ++i) {
        int byte = HexByte(text.substr(i * 2, 2));
        if (byte < 0) return std::nullopt;
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (float channel : {r, g, b, a}) {
        int byte = ToByte(channel);
        // High digit first: 128 gives 8 and 0, written "80".
        text += digits[byte / 16];
        text += digits[byte % 16];
    }
    return text;
}
