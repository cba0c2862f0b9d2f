/*
 * Combines the two run limits into one and holds a plain pointer to the running application's
 * settings, which must be cleared before those settings are destroyed.
 */
#include "platform/app/AppSettings.h"

#include <algorithm>

#include "platform/app/detail/FrameCount.h"

namespace {
const AppSettings* currentSettings = nullptr;
}

std::optional<long long> AppSettings::FrameLimit() const {
    std::optional<long long> limit = frames;
    // The smaller limit wins: 600 frames with 5 seconds at 60 fps gives 300.
    if (seconds) {
        long long bySeconds = detail::FramesFor(*seconds, fps);
        limit = limit ? std::min(*limit, bySeconds) : bySeconds;
    }
    return limit;
}

const AppSettings* AppSettings::Current() {
    return currentSettings;
}

void AppSettings::SetCurrent(const AppSettings* settings) {
    currentSettings = settings;
}
