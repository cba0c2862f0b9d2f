/*
 * Stores a picture as four bytes a pixel, row after row, turning float channels into bytes on
 * writing and back on reading. Fill clips its rectangle once up front, while the single-pixel
 * calls check their position each time.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

uint8_t ToByte(float channel) {
    // Clamped first, so a channel above 1 stays at 255 instead of wrapping. 0.5 becomes 127.5,
    // stored as 128, and reads back as about 0.502.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Texture::Texture(int width, int height, Color fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(size_t(_width) * size_t(_height) * 4) {
    Fill(0, 0, _width, _height, fill);
}

void Texture::Fill(int x, int y, int width, int height, Color color) {
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // With x = -2 and width = 5 on a picture 4 wide, columns 0 to 2 are painted.
    int fromX = std::max(x, 0), toX = std::min(x + width, _width);
    int fromY = std::max(y, 0), toY = std::min(y + height, _height);
    if (fromX >= toX) return;  // an empty picture (0 wide) has no row to point into
    for (int row = fromY; row < toY; ++row) {
        uint8_t* p = &_pixels[(size_t(row) * size_t(_width) + size_t(fromX)) * 4];
        for (int column = fromX; column < toX; ++column, p += 4) std::memcpy(p, rgba, 4);
    }
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear;
    const uint8_t* p = &_pixels[(size_t(y) * size_t(_width) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = &_pixels[(size_t(y) * size_t(_width) + size_t(x)) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}
