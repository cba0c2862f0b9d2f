#pragma once
#include <string>
#include <vector>

// Reads one stored value into the range the game can live with. The store may hold
// anything (a damaged phone, a hand edit, a hostile tool): a value of another kind is
// read when it can be (a float 7.0 or a text "7" is 7), a value out of range is brought
// to the nearest end, and a value that cannot be read at all gives `unreadable`, the
// value the game would start with. Each repair is one log line naming the key, what was
// stored and what was read, said once per key and stored value for a store.
//
// Nothing is written back: a value the game could not read stays in the store until
// the player makes new progress on it (the setter then replaces it). An absent key
// reads 0, 0.0, "" or { 0 } as ever, so first-launch defaults still see it missing.
class StoredValue {
public:
    struct IntRange {
        int low;
        int high;
        int unreadable;  // what a value that is no number reads as
    };
    static int Int(const std::string& key, IntRange range);
    // 0 or 1: any other number is "on" (the stored switches read non-zero as set).
    static int Switch(const std::string& key);
    static float Float(const std::string& key, float low, float high, float unreadable);
    // Texts longer than `longest` bytes read as "": no stored text the game keeps is that long.
    static std::string Text(const std::string& key, size_t longest);
    // At most `longest` elements, each within `elements`; a count that cannot be read
    // gives `unreadable` whole.
    static std::vector<int> IntArray(const std::string& key, size_t longest, IntRange elements,
                                     const std::vector<int>& unreadable);
    // An array with one entry per thing (a skin): any other length but 1 is cut or padded
    // with zeros to `length`. One element stays as it is: the store's encoding cannot tell
    // it from an absent array, and the first-launch defaults are written over exactly that.
    static std::vector<int> IntArrayOfLength(const std::string& key, size_t length, IntRange elements,
                                             const std::vector<int>& unreadable);
    // A list of ids (skins won): an id outside `ids` or seen before is left out, never
    // brought to the nearest id, so a damaged list grants nothing it did not hold.
    static std::vector<int> IdList(const std::string& key, size_t longest, IntRange ids,
                                   const std::vector<int>& unreadable);

private:
    enum class Found { Absent, Number, NoNumber };
    struct Reading {
        Found found = Found::Absent;
        long long value = 0;  // a Number, within the range
    };
    static Reading Whole(const std::string& key, long long low, long long high,
                         const std::string& readAsIfNone);
    static void Report(const std::string& key, const std::string& stored, const std::string& readAs,
                       const std::string& why);
};
