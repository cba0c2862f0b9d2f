#include "platform/app/Frontend.h"

#include "platform/app/AppSettings.h"
#include "platform/app/HeadlessFrontend.h"
#include "platform/app/sdl/DesktopFrontend.h"

std::unique_ptr<Frontend> Frontend::Create(const AppSettings& settings, std::string& error) {
    if (settings.headless) return std::make_unique<HeadlessFrontend>(settings.fps);
    DesktopFrontend::Options options;
    options.fps = settings.fps;
    options.fixedFrameTime = settings.fixedFrameTime;
    options.dataDir = settings.dataDir;
    options.language = settings.language;
    options.window.title = settings.appId;
    // A run that saves a picture needs no one watching: SDL's offscreen driver will do.
    options.window.offscreenAllowed = !settings.screenshotPath.empty();
    return DesktopFrontend::Create(options, error);
}
