#pragma once
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

// What draws the frame. The RenderSystem calls, every frame:
//   BeginFrame(width, height)     the screen size in pixels
//   Draw(list)                    once per enabled camera, lowest depth first
//   EndFrame()                    the UI goes on top here, then the picture is shown
// and ReadPixels at the end of a frame for screen captures; DrawPicture at any time, outside
// the frame's own picture. A back end copies what it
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
    // Draws one camera's list into an offscreen target of `width` x `height` pixels,
    // cleared to the camera's background (its alpha kept), and reads it back; the frame's
    // own picture is left as it was. A back end that cannot draw gives a plain picture of
    // that size in the background colour.
    virtual Texture DrawPicture(const DrawList& list, int width, int height) = 0;
};
