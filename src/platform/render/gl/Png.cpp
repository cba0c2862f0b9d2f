/*
 * Moves RGBA pictures between memory and disk through stb, four bytes to a pixel and no padding
 * between rows. Writing and reading share one row-reversing copy, and a failure reported by stb
 * comes back as a return value plus an optional message.
 */
#include "platform/render/gl/Png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <vector>

namespace {

// Rows in the other order: Texture's bottom-up to a file's top-down, and back.
std::vector<uint8_t> Flipped(const uint8_t* pixels, int width, int height) {
    size_t row = size_t(width) * 4;
    std::vector<uint8_t> out(row * size_t(height));
    // With height 3, row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(out.data() + size_t(height - 1 - y) * row, pixels + size_t(y) * row, row);
    return out;
}

}  // namespace

bool WritePng(const std::string& path, const Texture& picture, std::string* error) {
    if (picture.Width() < 1 || picture.Height() < 1) {
        if (error) *error = "WritePng(" + path + ") was given an empty picture";
        return false;
    }
    std::vector<uint8_t> rows = Flipped(picture.Pixels().data(), picture.Width(), picture.Height());
    if (stbi_write_png(path.c_str(), picture.Width(), picture.Height(), 4, rows.data(),
                       picture.Width() * 4) == 0) {
        if (error) *error = "cannot write the PNG file " + path + " (is its folder there and writable?)";
        return false;
    }
    return true;
}

Texture ReadPng(const std::string& path, std::string* error) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb deliver four channels whatever the file holds, which the row size in
    // Flipped relies on.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        if (error) *error = "cannot read the picture " + path + ": " + stbi_failure_reason();
        return {};
    }
    Texture picture(width, height);
    std::vector<uint8_t> rows = Flipped(data, width, height);
    // Flipped has made its own copy, so stb's buffer can go now.
    stbi_image_free(data);
    picture.MutablePixels() = std::move(rows);
    picture.SetName(path);
    return picture;
}
