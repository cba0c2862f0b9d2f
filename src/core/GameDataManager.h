#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/store/StoreValue.h"

// Typed access to the player's store (Store::Current()), adding the two kinds the store
// does not hold: under a key K,
//   bool       the text "True" or "False" under K + "Bool"; anything else reads false
//   int array  the count under K + "IntArray", element i under K + "IntArray" + i
//              (decimal); a count of 0 or none reads as the one-element array { 0 }
// Nothing is cached: every get reads the store and every set writes it at once. Without a
// store, gets read the defaults and sets are dropped, with one logged error.
// Gets read what they can of a value of another kind (StoredValue): a float 7.0 or a
// text "7" is the int 7; what cannot be read gives the default, with one log line.
class GameDataManager {
public:
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key);
    // Arrays longer than LongestArray read as their first LongestArray elements: no list
    // the game keeps comes near it, and a damaged count must not allocate gigabytes.
    static constexpr size_t LongestArray = 4096;
    // Writes every element, then the count; a shorter array leaves the old higher
    // elements behind, unread.
    static void SetIntArray(const std::string& key, const std::vector<int>& value);
    static std::vector<int> GetIntArray(const std::string& key);

    static std::string ArrayCountKey(const std::string& key);                  // K + "IntArray"
    static std::string ArrayElementKey(const std::string& key, size_t index);  // K + "IntArray" + i
    // The value under `key` as it lies; none when absent or without a store.
    static std::optional<StoreValue> Read(const std::string& key);
};
