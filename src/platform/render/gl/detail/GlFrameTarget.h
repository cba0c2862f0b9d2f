#pragma once

namespace detail {

// The picture a frame is drawn into: an RGBA8 colour texture with a 24-bit depth buffer,
// resized on demand. Frames are read back and shown from here.
class GlFrameTarget {
public:
    GlFrameTarget() = default;
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // Makes it `width` x `height` (keeping it when it already is) and binds it for drawing.
    // False when the driver refuses the framebuffer.
    bool Bind(int width, int height);
    unsigned Framebuffer() const { return _framebuffer; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    void Release();

    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _depth = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace detail
