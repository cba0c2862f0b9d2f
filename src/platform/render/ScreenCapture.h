#pragma once
#include <memory>

#include "platform/render/Texture.h"

// The picture on the screen, read back from the back end. Call it at the end of a frame,
// after drawing, from a routine:
//     co_await WaitForEndOfFrame();
//     screenShot = ScreenCapture::CaptureIntoTexture();
// Earlier in a frame it still works but shows the previous frame (and says so in the
// log). The null back end gives a black picture of the screen's size.
class ScreenCapture {
public:
    static std::shared_ptr<Texture> CaptureIntoTexture();
};
