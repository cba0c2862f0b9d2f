/*
 * Keeps the device answers in one state shared by the whole process. Configure replaces that state
 * at start-up, the setters change single parts of it, and Reset puts back the defaults. The time
 * is never stored as such: Now adds the collected offset to either the pinned start or the real
 * clock.
 */
#include "platform/app/Device.h"

#include <cmath>

namespace {

struct DeviceState {
    std::string language = "en";
    bool networkReachable = true;
    std::string appId = "velkarn";
    std::optional<Device::WallClock::time_point> pinnedNow;
    // Whole nanoseconds so that a pinned clock moves the same way on every run.
    std::chrono::nanoseconds offset{0};
};

// Built on first use, so it is ready even when called during static initialisation.
DeviceState& State() {
    static DeviceState state;
    return state;
}

// Rounds to the nearest nanosecond: a float frame of 1/60 s becomes 16666668 ns.
std::chrono::nanoseconds Nanoseconds(double seconds) {
    return std::chrono::nanoseconds(std::llround(seconds * 1e9));
}

}  // namespace

const std::string& Device::Language() {
    return State().language;
}

std::string Device::LanguageName() {
    struct Named {
        const char* code;
        const char* name;
    };
    static constexpr Named Names[] = {
        {"zh", "ChineseSimplified"}, {"zh-Hant", "ChineseTraditional"}, {"en", "English"}};
    // Codes are compared whole, so "zh-Hant" does not match the "zh" row.
    for (const Named& named : Names)
        if (State().language == named.code) return named.name;
    return "Unknown";
}

bool Device::NetworkReachable() {
    return State().networkReachable;
}

Device::WallClock::time_point Device::Now() {
    const DeviceState& s = State();
    WallClock::time_point base = s.pinnedNow ? *s.pinnedNow : WallClock::now();
    // The system clock may tick more coarsely than a nanosecond. Converting only here keeps the
    // fractions in the stored offset, so they add up over many frames.
    return base + std::chrono::duration_cast<WallClock::duration>(s.offset);
}

bool Device::ClockPinned() {
    return State().pinnedNow.has_value();
}

const std::string& Device::AppId() {
    return State().appId;
}

void Device::Configure(std::string language, bool networkReachable, std::string appId,
                       std::optional<WallClock::time_point> pinnedNow) {
    DeviceState& s = State();
    s.language = std::move(language);
    s.networkReachable = networkReachable;
    s.appId = std::move(appId);
    s.pinnedNow = pinnedNow;
    // Time advanced under an earlier configuration must not shift the new clock.
    s.offset = std::chrono::nanoseconds(0);
}

void Device::Reset() {
    State() = DeviceState();
}

void Device::SetNetworkReachable(bool reachable) {
    State().networkReachable = reachable;
}

void Device::AdvanceClock(double seconds) {
    // Applies to a pinned and a real clock alike; zero and negative amounts are ignored.
    if (seconds > 0) State().offset += Nanoseconds(seconds);
}

void Device::AdvanceFrame(float unscaledSeconds) {
    // The real clock has already moved during the frame, so adding the frame's length would count
    // it twice.
    if (State().pinnedNow && unscaledSeconds > 0) State().offset += Nanoseconds(unscaledSeconds);
}
