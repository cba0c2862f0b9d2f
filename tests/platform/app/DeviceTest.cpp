/*
 * These tests cover the process-wide device state that the game reads, namely its clock, language,
 * network flag and application id, and the local time format used for pinning the clock. Configure
 * sets the state and Reset restores the defaults. Because the state is shared by the whole
 * process, each Device test holds a DeviceDefaults object, which resets it on entry and again on
 * exit, even when an assertion ends the test early.
 */
#include <gtest/gtest.h>

#include "platform/app/Device.h"
#include "platform/app/detail/LocalTime.h"

using namespace std::chrono_literals;

namespace {

// Starts from and leaves the defaults, since the device is process-wide.
struct DeviceDefaults {
    DeviceDefaults() { Device::Reset(); }
    ~DeviceDefaults() { Device::Reset(); }
};

}  // namespace

TEST(Device, PinnedClockMovesWithFramesAndClockCommands) {
    DeviceDefaults defaults;
    auto pinned = detail::ParseLocalTime("2026-12-23T10:00:00");
    ASSERT_TRUE(pinned);
    Device::Configure("en", true, "velkarn", pinned);
    EXPECT_TRUE(Device::ClockPinned());
    EXPECT_EQ(Device::Now(), *pinned);
    // Sixty frames of 1/60 s must add up to one second. Cutting each step to whole milliseconds
    // would lose time, as 60 * 16 ms is only 0.96 s.
    for (int i = 0; i < 60; ++i) Device::AdvanceFrame(1 / 60.0f);
    Device::AdvanceFrame(-1);  // a frame never takes time back
    Device::AdvanceClock(3600);
    Device::AdvanceClock(-60);  // nor does the clock command
    // One second of frames and the hour from the clock command are added to the pinned 10:00:00,
    // and the two negative steps change nothing.
    EXPECT_EQ(detail::FormatLocalTime(Device::Now()), "2026-12-23T11:00:01.000");
}

TEST(Device, RealClockIsShiftedOnlyByClockCommands) {
    DeviceDefaults defaults;
    EXPECT_FALSE(Device::ClockPinned());
    Device::AdvanceFrame(100);  // the real clock moves by itself
    // The two clock reads happen at slightly different moments, so a few seconds are allowed. Had
    // the 100 s frame been added, the gap would be far wider.
    EXPECT_LT(std::chrono::abs(Device::Now() - std::chrono::system_clock::now()), 5s);
    Device::AdvanceClock(86400);
    EXPECT_LT(std::chrono::abs(Device::Now() - std::chrono::system_clock::now() - 24h), 5s);
}

TEST(Device, ConfigurationAndResetSetWhatTheGameReads) {
    DeviceDefaults defaults;
    EXPECT_EQ(Device::Language(), "en");
    EXPECT_FALSE(Device::IsChinese());
    EXPECT_TRUE(Device::NetworkReachable());
    EXPECT_EQ(Device::AppId(), "velkarn");
    Device::Configure("zh", false, "velkarn-cn", std::nullopt);
    EXPECT_TRUE(Device::IsChinese());
    EXPECT_FALSE(Device::NetworkReachable());
    EXPECT_EQ(Device::AppId(), "velkarn-cn");
    // The network flag can change after the configuration, which leaves the other values as they
    // were.
    Device::SetNetworkReachable(true);
    EXPECT_TRUE(Device::NetworkReachable());
    Device::Reset();
    EXPECT_EQ(Device::Language(), "en");
    EXPECT_EQ(Device::AppId(), "velkarn");
}

TEST(LocalTime, ParsesOnlyRealTimesInTheOneFormat) {
    struct Case {
        const char* text;
        bool valid;
    };
    // 2024 is a leap year and 2026 is not, so only the first has a February 29. A sign in a
    // digit's place, a space for the T, missing seconds or a trailing Z is refused too.
    const Case cases[] = {
        {"2026-12-23T10:00:00", true},   {"2024-02-29T23:59:59", true},
        {"2026-01-01T00:00:00", true},   {"2026-02-29T10:00:00", false},
        {"2026-13-01T00:00:00", false},  {"2026-12-32T00:00:00", false},
        {"2026-12-23T24:00:00", false},  {"2026-12-23T10:60:00", false},
        {"2026-12-23 10:00:00", false},  {"2026-12-23T10:00", false},
        {"2026-12-23T10:00:00Z", false}, {"+026-12-23T10:00:00", false},
        {"2026-1a-23T10:00:00", false},  {"", false},
    };
    for (const Case& c : cases) {
        auto parsed = detail::ParseLocalTime(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed) {
            // Formatting the parsed time must give the same text back, with milliseconds added.
            EXPECT_EQ(detail::FormatLocalTime(*parsed), std::string(c.text) + ".000");
        }
    }
}

TEST(Device, LanguageNameSpellsOutTheConfiguredCode) {
    DeviceDefaults defaults;
    struct Case {
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"zh", "ChineseSimplified"},
        {"zh-Hant", "ChineseTraditional"},
        {"en", "English"},
        {"fr", "Unknown"},
        {"", "Unknown"},
    };
    for (const Case& c : cases) {
        // Each call replaces the previous code, so no reset is needed between cases.
        Device::Configure(c.code, true, "velkarn", std::nullopt);
        EXPECT_EQ(Device::LanguageName(), c.name) << "code \"" << c.code << "\"";
    }
    Device::Reset();
    EXPECT_EQ(Device::LanguageName(), "English");
}
