#pragma once
#include <cstdint>
#include <string>

// The daily features' dates: instants are stored as the seconds from 1970-01-01 00:00 in
// local time, as a 32-bit float (present-day values are whole multiples of 128 s), and
// only the local calendar date of an instant is ever compared.
//
//   RewardClock::Save("lastDay");                  // now, on today's date
//   if (RewardClock::IsToday("lastDay")) ...        // taken today
class RewardClock {
public:
    // Days since 1970-01-01 of the device's local date now.
    static int64_t Today();
    // Local seconds since 1970-01-01 now.
    static int64_t NowSeconds();
    // The float that stands for `seconds`: the nearest one whose date is still the date
    // of `seconds`, so an instant taken just before midnight never reads as the next day.
    static float Stamp(int64_t seconds);
    // The date of a stored float, read as the store holds it: whole seconds, turned into
    // 100 ns ticks by their decimal text. A value past what the ticks hold reads as 1970.
    static int64_t DateOf(float stamp);
    // The date under `key`; an absent or unreadable key reads as 1970-01-01 (day 0).
    static int64_t StoredDate(const std::string& key);
    // "2026-12-23" for a day number.
    static std::string DateText(int64_t day);
    // Stores now under `key`.
    static void Save(const std::string& key);
    // True when the date under `key` is today. A date after today means the clock was set
    // back: the day counts as done (nothing is paid twice for the day the clock came back
    // from) and the stamp moves to now, so the next day on the device's clock is a new one.
    static bool IsToday(const std::string& key);
};
