#pragma once
// Number handling shared by the gates: the labels print and round their numbers the way
// the game's number text always has, and both kinds of gate patrol the same way.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"

namespace detail {

// `value` with exactly `decimals` decimals. The value is first cut to the seven
// significant digits a single-precision number carries, then rounded, halves away from
// zero, so 0.0995f reads 0.100 rather than the 0.099 of its binary expansion.
inline std::string FormatFixed(float value, int decimals) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e9f) {
        char wide[64];
        std::snprintf(wide, sizeof wide, "%.*f", decimals, double(value));
        return wide;
    }
    char sig[32];  // "-d.dddddde-XX"
    std::snprintf(sig, sizeof sig, "%.6e", double(value));
    bool negative = sig[0] == '-';
    const char* p = sig + (negative ? 1 : 0);
    long long mantissa = 0;  // the seven digits as a whole number
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantissa = mantissa * 10 + (*p - '0');
    int exponent = std::atoi(p + 1);
    // value = mantissa * 10^(exponent - 6); scaled = value * 10^decimals, rounded.
    int shift = exponent - 6 + decimals;
    long long scaled = mantissa;
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i) scaled *= 10;
    } else if (shift < -8) {
        scaled = 0;
    } else {
        long long divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        scaled = (mantissa + divisor / 2) / divisor;
    }
    long long unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    std::string text = (negative && scaled != 0 ? "-" : "") + std::to_string(scaled / unit);
    if (decimals > 0) {
        std::string fraction = std::to_string(scaled % unit);
        text += "." + std::string(size_t(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

// The shortest text that reads back as `value` ("5", "5.14", "0.06").
inline std::string ShortestText(float value) {
    char text[48];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

// `value` rounded to `decimals` decimals in double precision, halves to the even digit.
inline float RoundHalfEven(float value, int decimals) {
    double scale = std::pow(10.0, decimals);
    return float(std::nearbyint(double(value) * scale) / scale);
}

// A decimal number written the plain way ("5", "0.1", "12.5"); none when it is not one.
inline std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// One patrol step: towards points[index] by at most `step`; a point reached (nearer than
// 0.01) hands on to the next, the last to the first. A missing point counts as reached.
inline void PatrolStep(Transform& mover, const std::vector<Ref<Transform>>& points, int& index, float step) {
    if (points.empty()) return;
    if (index < 0 || index >= int(points.size())) index = 0;
    const Ref<Transform>& target = points[size_t(index)];
    bool reached = true;
    if (target) {
        Vector3 goal = target->Position();
        mover.SetPosition(Vec3::MoveTowards(mover.Position(), goal, step));
        reached = Vec3::Distance(mover.Position(), goal) < 0.01f;
    }
    if (reached) index = index + 1 >= int(points.size()) ? 0 : index + 1;
}

}  // namespace detail
