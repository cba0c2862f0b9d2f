/*
 * Fetches values through GameDataManager, converts and limits them, and logs what had to be
 * changed. Whole numbers share one path: Whole converts and clamps, and its Found result lets Int
 * and IntArray put in their own fallback for a value that is no number. IntArray takes its count
 * from Whole and its elements from Int, and IntArrayOfLength and IdList then work on its result.
 * Report keeps what it has logged in a function-local static, so reading the same bad value again
 * stays quiet.
 */
#include "core/StoredValue.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>

#include "core/GameDataManager.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"

namespace {

// What has been said about the store in use; a new store (another test, another data
// folder) is told everything again.
struct Reported {
    const Store* store = nullptr;
    std::string path;
    std::set<std::string> lines;
};

}  // namespace

void StoredValue::Report(const std::string& key, const std::string& stored, const std::string& readAs,
                         const std::string& why) {
    static Reported reported;
    const Store* store = Store::Current();
    std::string path = store ? store->Path() : std::string();
    // The path is compared as well as the pointer, because a new store can be created at the
    // address of an old one.
    if (reported.store != store || reported.path != path) reported = {store, path, {}};
    // The line break keeps key and value apart, so "a" with "bc" is not taken for "ab" with "c".
    // What the value was read as is not part of the entry.
    if (!reported.lines.insert(key + '\n' + stored).second) return;
    Log::Warning(Log::Str("stored value \"", key, "\" was ", stored, ", read as ", readAs, " (", why, ")"));
}

// The whole number under `key`, clamped into low..high; a value that is no number is
// reported as read as `readAsIfNone`, which the caller then gives.
StoredValue::Reading StoredValue::Whole(const std::string& key, long long low, long long high,
                                        const std::string& readAsIfNone) {
    std::optional<StoreValue> value = GameDataManager::Read(key);
    // An absent key gives 0 without clamping, even when `low` is above 0, and nothing is logged.
    if (!value) return {};
    std::optional<long long> whole = value->ToWhole();
    if (!whole) {
        Report(key, value->Describe(), readAsIfNone,
               "it is no number; it stays in the store until new progress replaces it");
        return {Found::NoNumber, 0};
    }
    long long sound = std::clamp(*whole, low, high);
    // At most one of the two lines is logged: with 0..100, a text "120" is reported as out of
    // range and read as 100, not also as another kind.
    if (sound != *whole)
        Report(key, value->Describe(), std::to_string(sound), Log::Str("outside ", low, "..", high));
    else if (!value->Holds(StoreKind::Int))
        Report(key, value->Describe(), std::to_string(sound), "stored as another kind");
    return {Found::Number, sound};
}

int StoredValue::Int(const std::string& key, IntRange range) {
    Reading reading = Whole(key, range.low, range.high, std::to_string(range.unreadable));
    if (reading.found == Found::NoNumber) return range.unreadable;
    // The cast loses nothing: the value is either 0 for an absent key or clamped between two ints.
    return static_cast<int>(reading.value);
}

int StoredValue::Switch(const std::string& key) {
    // The full range keeps Whole from clamping, so a stored 7 arrives here as 7 and is reported as
    // such. A value that is no number comes back as 0, which is off.
    long long value = Whole(key, LLONG_MIN, LLONG_MAX, "0").value;
    if (value == 0 || value == 1) return int(value);
    Report(key, "the number " + std::to_string(value), "1", "a switch is 0 or 1; any other number is set");
    return 1;
}

float StoredValue::Float(const std::string& key, float low, float high, float unreadable) {
    std::optional<StoreValue> value = GameDataManager::Read(key);
    if (!value) return 0.0f;
    std::optional<double> real = value->ToReal();
    if (!real) {
        Report(key, value->Describe(), Log::Str(unreadable),
               "it is no finite number; it stays in the store until new progress replaces it");
        return unreadable;
    }
    // Clamped and compared as doubles, so the rounding to float at the return is never mistaken
    // for a value out of range.
    double sound = std::clamp(*real, double(low), double(high));
    if (sound != *real)
        Report(key, value->Describe(), Log::Str(float(sound)), Log::Str("outside ", low, "..", high));
    else if (!value->Holds(StoreKind::Float))
        Report(key, value->Describe(), Log::Str(float(sound)), "stored as another kind");
    return float(sound);
}

std::string StoredValue::Text(const std::string& key, size_t longest) {
    std::optional<StoreValue> value = GameDataManager::Read(key);
    if (!value) return {};
    std::optional<std::string> text = value->ToText();
    if (!text) {
        Report(key, value->Describe(), "\"\"",
               "it is no text; it stays in the store until new progress replaces it");
        return {};
    }
    // The limit counts bytes, not characters. A text of exactly `longest` bytes passes; a longer
    // one is dropped whole, not cut.
    if (text->size() > longest) {
        Report(key, value->Describe(), "\"\"", Log::Str("longer than ", longest, " bytes"));
        return {};
    }
    if (!value->Holds(StoreKind::String))
        Report(key, value->Describe(), "\"" + *text + "\"", "stored as another kind");
    return *text;
}

std::vector<int> StoredValue::IntArray(const std::string& key, size_t longest, IntRange elements,
                                       const std::vector<int>& unreadable) {
    // A count that is no number reads as the array the game starts with, so the
    // first-launch defaults (written over a one-element array) leave it alone.
    Reading count =
        Whole(GameDataManager::ArrayCountKey(key), 0, static_cast<long long>(longest), "the starting array");
    if (count.found == Found::NoNumber) return unreadable;
    // An absent count and a stored 0 both end here, as one zero element and not as an empty array.
    if (count.value == 0) return {0};
    std::vector<int> values(static_cast<size_t>(count.value));
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = Int(GameDataManager::ArrayElementKey(key, i), elements);
    return values;
}

namespace {

std::string ListText(const std::vector<int>& values) {
    std::string text = "{";
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text + "}";
}

}  // namespace

std::vector<int> StoredValue::IntArrayOfLength(const std::string& key, size_t length, IntRange elements,
                                               const std::vector<int>& unreadable) {
    std::vector<int> values = IntArray(key, length, elements, unreadable);
    if (values.size() == 1 || values.size() == length) return values;
    std::string stored = ListText(values);
    // IntArray has already limited the stored count to `length`, so a stored array can only be too
    // short here: with a length of 4, {1,1} becomes {1,1,0,0}. Cutting happens only to an
    // `unreadable` longer than `length`.
    values.resize(length, 0);
    Report(key, stored, ListText(values), Log::Str("an array of ", length, " entries"));
    return values;
}

std::vector<int> StoredValue::IdList(const std::string& key, size_t longest, IntRange ids,
                                     const std::vector<int>& unreadable) {
    // Elements are read over the whole int range so that a bad id reaches the filter below
    // unchanged; clamped to 0..9, a stored 99 would turn into id 9.
    std::vector<int> stored = IntArray(key, longest, {INT_MIN, INT_MAX, ids.unreadable}, unreadable);
    std::vector<int> kept;
    for (int id : stored) {
        bool known = id >= ids.low && id <= ids.high;
        // With ids 0..9, {3,99,3,5} becomes {3,5}: the first of each id stays, in stored order.
        if (known && std::find(kept.begin(), kept.end(), id) == kept.end()) kept.push_back(id);
    }
    // A list with no valid id left falls back to `unreadable` as a whole.
    if (kept.empty()) kept = unreadable;
    if (kept != stored)
        Report(key, ListText(stored), ListText(kept),
               Log::Str("ids outside ", ids.low, "..", ids.high, " and repeats are left out"));
    return kept;
}
