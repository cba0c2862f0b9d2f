#pragma once
#include <vector>

#include "platform/render/RenderBackend.h"

// Draws nothing; keeps the last frame's draw lists and counts, so that headless tests can
// ask what would have been drawn. Reading pixels gives a blank (opaque black) picture, and
// a picture drawn offscreen is its background colour alone (the list is kept: Pictures()).
class NullRenderBackend : public RenderBackend {
public:
    const char* Name() const override { return "null"; }
    void BeginFrame(int width, int height) override;
    void Draw(const DrawList& list) override;
    void EndFrame() override;
    Texture ReadPixels(int x, int y, int width, int height) override;
    Texture DrawPicture(const DrawList& list, int width, int height) override;
    // The lists offscreen pictures were asked of, oldest first.
    const std::vector<DrawList>& Pictures() const { return _pictures; }

    // The lists of the last finished frame, one per camera, in drawing order.
    const std::vector<DrawList>& LastFrame() const { return _finished; }
    long long FramesDrawn() const { return _frames; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    std::vector<DrawList> _current;
    std::vector<DrawList> _finished;
    std::vector<DrawList> _pictures;
    long long _frames = 0;
    int _width = 0;
    int _height = 0;
};
