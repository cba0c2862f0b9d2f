/*
 * Converts between local calendar text and system_clock time points. Parsing checks the length and
 * separators first, then the digits, and leaves the time zone to mktime; formatting goes the other
 * way through localtime_r and adds milliseconds. The longer formatted text does not parse back,
 * because parsing takes exactly 19 characters.
 */
#include "platform/app/detail/LocalTime.h"

#include <cstdio>
#include <ctime>

namespace detail {

namespace {

// Reads the digits of text[at, at + count) as a number; -1 when any is not a digit.
int Digits(std::string_view text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        // "2026" builds up as 2, 20, 202, 2026; callers pass at most four digits, so the int
        // cannot overflow.
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Reads up to index 16 without a bounds check, so the length has to be tested before the call.
bool SeparatorsAt(std::string_view text) {
    return text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' && text[16] == ':';
}

}  // namespace

std::optional<WallClock::time_point> ParseLocalTime(std::string_view text) {
    if (text.size() != 19 || !SeparatorsAt(text)) return std::nullopt;
    int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;  // let the time zone say whether summer time applies
    // mktime also writes the normalised date back into fields, which the comparison below needs:
    // month 13 comes back as January of the next year and is refused.
    std::time_t seconds = std::mktime(&fields);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime quietly turns 31 February into 3 March; a time that moved did not exist.
    if (fields.tm_year != year - 1900 || fields.tm_mon != month - 1 || fields.tm_mday != day ||
        fields.tm_hour != hour || fields.tm_min != minute || fields.tm_sec != second)
        return std::nullopt;
    return WallClock::from_time_t(seconds);
}

std::string FormatLocalTime(WallClock::time_point when) {
    auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch());
    // Rounding down keeps the milliseconds from 0 to 999 before 1970 too: -250 ms becomes second
    // -1 plus 750 ms, where truncation would give second 0 and -250.
    auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    long long millis = (sinceEpoch - wholeSeconds).count();
    std::time_t seconds = static_cast<std::time_t>(wholeSeconds.count());
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[128];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03lld", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millis);
    return text;
}

}  // namespace detail
