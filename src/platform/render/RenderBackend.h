#pragma once
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

// What draws the frame. The RenderSystem calls, every frame:
//   BeginFrame(width, height)     the screen size in pixels
//   Draw(list)                    once per enabled camera, lowest depth first
//   EndFrame()                    the UI goes on top here, then the picture is shown
// and ReadPixels at the end of a frame for screen captures. A back end copies what it
// needs from the list during Draw: the list is refilled next frame.
// NullRenderBackend is the template: it draws nothing and keeps what it was given.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* Name() const = 0;
    virtual void BeginFrame(int width, int height) = 0;
    virtual void Draw(const DrawList& list) = 0;
    virtual void EndFrame() = 0;
    // The rectangle (x, y from the lower left) of the last finished frame.
    virtual Texture ReadPixels(int x, int y, int width, int height) = 0;
};
