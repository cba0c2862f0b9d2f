/*
 * Reads the whole screen back from the render back end into a new named texture.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/RenderSystem.h"

std::shared_ptr<Texture> ScreenCapture::CaptureIntoTexture() {
    RenderSystem& system = RenderSystem::Current();
    // Only a capture inside a frame that is not yet drawn warns; it still goes on and returns a
    // picture.
    if (Engine::Current().InFrame() && !system.DrawnThisFrame())
        Log::Warning(
            "ScreenCapture::CaptureIntoTexture before this frame was drawn shows the previous frame; "
            "wait for WaitForEndOfFrame first");
    auto picture = std::make_shared<Texture>(
        system.Backend().ReadPixels(0, 0, system.ScreenWidth(), system.ScreenHeight()));
    picture->SetName("Screen capture");
    return picture;
}
