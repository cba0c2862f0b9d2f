#pragma once
// Reading the game's screenshots: places in the 540 x 960 picture, colour tests and the
// share of a place's pixels that pass one.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace screentest {

constexpr int PictureWidth = 540;  // the game's window: the 1080 x 1920 phone screen, halved
constexpr int PictureHeight = 960;

// A part of the picture, in pixels from its top left corner, as the screenshot is looked at.
struct Area {
    int left, top, right, bottom;
};

using ColourTest = std::function<bool(Color)>;

inline ColourTest Near(const char* hex, float tolerance = 30 / 255.0f) {
    Color target = *Color::FromHex(hex);
    return [target, tolerance](Color c) {
        return std::abs(c.r - target.r) <= tolerance && std::abs(c.g - target.g) <= tolerance &&
               std::abs(c.b - target.b) <= tolerance;
    };
}

// The crowd's deep blue, however the light falls on it; the sky, the road's rim and the
// gates are paler blues and do not pass.
inline bool CrowdBlue(Color c) {
    return c.b > 0.6f && c.r < 0.35f && c.g < 0.55f;
}

// A character skin's colour (`skin`, as its template gives it) however the light falls on
// it: the same hue within 20 degrees, and strong enough that the pale road, sky and
// scenery do not pass.
inline bool SkinLike(Color skin, Color c) {
    auto hsv = [](Color x, float& hue, float& saturation, float& value) {
        float high = std::max({x.r, x.g, x.b}), low = std::min({x.r, x.g, x.b}), span = high - low;
        value = high;
        saturation = high > 0 ? span / high : 0;
        if (span <= 0)
            hue = 0;
        else if (high == x.r)
            hue = 60 * std::fmod((x.g - x.b) / span + 6, 6.0f);
        else if (high == x.g)
            hue = 60 * ((x.b - x.r) / span + 2);
        else
            hue = 60 * ((x.r - x.g) / span + 4);
    };
    float skinHue, skinSaturation, skinValue, hue, saturation, value;
    hsv(skin, skinHue, skinSaturation, skinValue);
    hsv(c, hue, saturation, value);
    float apart = std::fabs(hue - skinHue);
    return std::min(apart, 360 - apart) <= 20 && saturation >= 0.45f && value >= 0.25f;
}

// The enemies' red, lit or in shade; the peach and grey blocks beside the road do not pass.
inline bool EnemyRed(Color c) {
    return c.r > 0.3f && c.g < 0.3f && c.b < 0.3f && c.r > 2 * c.g;
}

// The share of the area's pixels that pass the test; the area is cut to the picture.
inline float Share(const Texture& picture, Area area, const ColourTest& test) {
    area = {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, PictureWidth),
            std::min(area.bottom, PictureHeight)};
    int passed = 0, all = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x, ++all)
            if (test(picture.GetPixel(x, PictureHeight - 1 - y))) ++passed;
    return all ? float(passed) / float(all) : 0;
}

// What one place of a screenshot must show: at least `atLeast` and at most `atMost` of its
// pixels of the colour.
struct Probe {
    const char* what;
    Area area;
    ColourTest colour;
    float atLeast;
    float atMost;
};

inline void ExpectProbes(const Texture& picture, const std::vector<Probe>& probes) {
    for (const Probe& probe : probes) {
        float share = Share(picture, probe.area, probe.colour);
        EXPECT_GE(share, probe.atLeast) << probe.what;
        EXPECT_LE(share, probe.atMost) << probe.what;
    }
}

}  // namespace screentest
