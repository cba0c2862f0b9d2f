#include "platform/app/Frontend.h"

#include "platform/app/AppSettings.h"
#include "platform/app/HeadlessFrontend.h"

std::unique_ptr<Frontend> Frontend::Create(const AppSettings& settings, std::string& error) {
    if (settings.headless) return std::make_unique<HeadlessFrontend>(settings.fps);
    // The windowed back end is not part of this build yet; it will be chosen here.
    error = "this build has no window back end yet; run with --headless";
    return nullptr;
}
