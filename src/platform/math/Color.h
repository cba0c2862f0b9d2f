#pragma once
#include <optional>
#include <string>
#include <string_view>

// Linear RGBA, each channel nominally 0..1 (values outside are kept, not clamped).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color White, Black, Red, Green, Blue, Yellow, Clear, Gray;

    static Color Lerp(Color from, Color to, float t);  // t clamped to [0, 1]
    // "#RRGGBB" or "#RRGGBBAA", hex digits in either case; nothing for anything else.
    static std::optional<Color> FromHex(std::string_view text);
    std::string ToHex() const;  // "#RRGGBBAA", channels clamped to 0..1 and rounded

    friend bool operator==(Color, Color) = default;
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator*(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
    friend Color operator*(float f, Color c) { return c * f; }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};  // a warm yellow: pure (1, 1, 0) glares on white
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
