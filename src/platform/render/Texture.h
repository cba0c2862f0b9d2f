#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"

// An RGBA picture, 8 bits a channel, rows from the bottom up (as the graphics API reads
// them back), so GetPixel(0, 0) is the lower-left corner.
class Texture {
public:
    Texture() = default;
    Texture(int width, int height, Color fill = Color::Clear);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    std::vector<uint8_t>& MutablePixels() { return _pixels; }
    // Outside the picture: GetPixel reads clear, SetPixel does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Paints a rectangle at once (a screen-sized capture pixel by pixel is a frame's hitch);
    // the part outside the picture is left out.
    void Fill(int x, int y, int width, int height, Color color);

private:
    int _width = 0;
    int _height = 0;
    std::string _name;
    std::vector<uint8_t> _pixels;
};
