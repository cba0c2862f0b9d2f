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
    picture.Fill(-x, -y, _width, _height, Color::Black);
    return picture;
}

Texture NullRenderBackend::DrawPicture(const DrawList& list, int width, int height) {
    _pictures.push_back(list);
    return Texture(std::max(width, 0), std::max(height, 0), list.camera.background);
}
