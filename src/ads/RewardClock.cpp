/*
 * Turns instants into local calendar days and keeps them in the store as floats. Save writes the
 * current local second through Stamp; IsToday reads it back through StoredDate and DateOf and
 * compares whole days with Today. Stamp checks its own result with DateOf, so a change to how
 * stamps are read also changes how they are written.
 */
#include "ads/RewardClock.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "platform/app/Device.h"
#include "platform/store/Store.h"
#include "platform/store/StoreValue.h"

namespace {

constexpr int64_t SecondsPerDay = 86400;
constexpr int64_t TicksPerSecond = 10'000'000;

int64_t FloorDiv(int64_t value, int64_t by) {
    // C++ division truncates towards zero, so instants before 1970 need the correction: -1 / 86400
    // gives 0, but the day is -1.
    int64_t q = value / by;
    return (value % by != 0 && value < 0) ? q - 1 : q;
}

int64_t DayOfSeconds(int64_t seconds) {
    return FloorDiv(seconds, SecondsPerDay);
}

}  // namespace

int64_t RewardClock::NowSeconds() {
    std::time_t utc = Device::WallClock::to_time_t(Device::Now());
    std::tm local{};
    localtime_r(&utc, &local);
    // With the offset added, plain division by 86400 splits days at local midnight: 20:00 UTC,
    // eight hours ahead, counts as 04:00 on the next day.
    return int64_t(utc) + int64_t(local.tm_gmtoff);
}

int64_t RewardClock::Today() {
    return DayOfSeconds(NowSeconds());
}

float RewardClock::Stamp(int64_t seconds) {
    // Ten seconds before midnight rounds up to midnight itself, since 86400 is a multiple of 128;
    // the step down then gives 128 s before midnight, still the old day.
    float stamp = float(seconds);
    int64_t day = DayOfSeconds(seconds);
    // The float below or above is at most one spacing (128 s today) away: one of the two
    // lies on the same date.
    if (DateOf(stamp) > day) stamp = std::nextafter(stamp, -INFINITY);
    if (DateOf(stamp) < day) stamp = std::nextafter(stamp, INFINITY);
    return stamp;
}

int64_t RewardClock::DateOf(float stamp) {
    if (!std::isfinite(stamp)) return 0;
    double whole = std::trunc(double(stamp));
    if (std::fabs(whole) > 9.2e18) return 0;
    std::string text = std::to_string(int64_t(whole)) + "0000000";
    int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return DayOfSeconds(FloorDiv(ticks, TicksPerSecond));
}

int64_t RewardClock::StoredDate(const std::string& key) {
    ::Store* store = ::Store::Current();
    if (!store) return 0;
    std::optional<StoreValue> row = store->Read(key);
    std::optional<double> value = row ? row->ToReal() : std::nullopt;
    return value ? DateOf(float(*value)) : 0;
}

std::string RewardClock::DateText(int64_t day) {
    std::time_t seconds = std::time_t(day * SecondsPerDay);
    std::tm date{};
    // The day number already includes the local offset, so it is split as UTC; localtime_r would
    // apply the offset twice.
    gmtime_r(&seconds, &date);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d", &date);
    return text;
}

void RewardClock::Save(const std::string& key) {
    if (::Store* store = ::Store::Current()) store->SetFloat(key, Stamp(NowSeconds()));
}

bool RewardClock::IsToday(const std::string& key) {
    int64_t date = StoredDate(key);
    int64_t today = Today();
    if (date > today) {
        Save(key);
        return true;
    }
    return date == today;
}
