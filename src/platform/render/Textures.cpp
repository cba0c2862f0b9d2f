/*
 * Paints small square textures from a name. Make checks the name against Names() and then asks
 * Pattern for the colour of each pixel, so a new pattern needs an entry in both.
 */
#include "platform/render/Textures.h"

#include <algorithm>

namespace {

constexpr int Side = 64;
constexpr int Cell = Side / 8;

Color Pattern(std::string_view name, int x, int y) {
    if (name == "white") return Color::White;
    if (name == "black") return Color::Black;
    // Pixel (9, 0) is in cell (1, 0), an odd sum, so grey; (9, 9) is in cell (1, 1) and white.
    if (name == "checker") return ((x / Cell + y / Cell) % 2 == 0) ? Color::White : Color::Gray;
    if (name == "stripes") return (x / Cell) % 2 == 0 ? Color::White : Color::Black;
    if (name == "gradient") {
        // Divides by 63, the last row, so the top reaches exactly 1.
        float t = float(y) / float(Side - 1);
        return {t, t, t, 1};
    }
    // Any name not matched above ends here; Make's check leaves only "grid".
    bool line = x % Cell == 0 || y % Cell == 0;  // grid
    return line ? Color::White : Color::Clear;
}

}  // namespace

const std::vector<std::string>& Textures::Names() {
    static const std::vector<std::string> names = {"white",   "black",    "checker",
                                                   "stripes", "gradient", "grid"};
    return names;
}

bool Textures::Has(std::string_view name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

Texture Textures::Make(std::string_view name) {
    if (!Has(name)) return {};
    Texture texture(Side, Side);
    texture.SetName(std::string(name));
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) texture.SetPixel(x, y, Pattern(name, x, y));
    return texture;
}
