#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Local wall-clock times as the command line and the state dump write them:
// "2026-12-23T10:00:00" (the dump adds milliseconds).
namespace detail {

using WallClock = std::chrono::system_clock;

// Exactly YYYY-MM-DDTHH:MM:SS in local time; nothing for malformed or impossible dates.
std::optional<WallClock::time_point> ParseLocalTime(std::string_view text);
// "2026-12-23T10:00:00.250" in local time.
std::string FormatLocalTime(WallClock::time_point when);

}  // namespace detail
