/*
 * Picks the front end for a run from its settings. Headless wins on every platform; otherwise the
 * build decides between the browser page and an SDL window. Each branch copies the settings its
 * back end takes into that back end's options, then leaves creation and the failure reason in
 * `error` to it.
 */
#include "platform/app/Frontend.h"

#include "platform/app/AppSettings.h"
#include "platform/app/HeadlessFrontend.h"
#ifdef __EMSCRIPTEN__
#include "platform/app/html5/WebFrontend.h"
#else
#include "platform/app/sdl/DesktopFrontend.h"
#endif

std::unique_ptr<Frontend> Frontend::Create(const AppSettings& settings, std::string& error) {
    // Touches neither `error` nor any window code, and needs settings.fps above 0.
    if (settings.headless) return std::make_unique<HeadlessFrontend>(settings.fps);
#ifdef __EMSCRIPTEN__
    WebFrontend::Options options;
    options.fps = settings.fps;
    options.fixedFrameTime = settings.fixedFrameTime;
    options.language = settings.language;
    return WebFrontend::Create(options, error);
#else
    DesktopFrontend::Options options;
    options.fps = settings.fps;
    options.fixedFrameTime = settings.fixedFrameTime;
    options.dataDir = settings.dataDir;
    options.language = settings.language;
    options.window.title = settings.appId;
    // A run that saves a picture needs no one watching: SDL's offscreen driver will do.
    options.window.offscreenAllowed = !settings.screenshotPath.empty();
    return DesktopFrontend::Create(options, error);
#endif
}
