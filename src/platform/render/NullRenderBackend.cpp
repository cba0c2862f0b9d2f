#include "platform/render/NullRenderBackend.h"

#include <algorithm>

void NullRenderBackend::BeginFrame(int width, int height) {
    _width = width;
    _height = height;
    _current.clear();
}

void NullRenderBackend::Draw(const DrawList& list) {
    _current.push_back(list);
}

void NullRenderBackend::EndFrame() {
    _finished.swap(_current);
    _current.clear();
    ++_frames;
}

Texture NullRenderBackend::ReadPixels(int x, int y, int width, int height) {
    // Only the part that lies on the screen exists; the rest of the rectangle stays clear.
    Texture picture(width, height, Color::Clear);
    int fromX = std::max(0, -x), toX = std::min(width, _width - x);
    int fromY = std::max(0, -y), toY = std::min(height, _height - y);
    for (int row = fromY; row < toY; ++row)
        for (int column = fromX; column < toX; ++column) picture.SetPixel(column, row, Color::Black);
    return picture;
}
