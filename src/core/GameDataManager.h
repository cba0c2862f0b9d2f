#pragma once
#include <string>
#include <vector>

// Typed access to the player's store (Store::Current()), adding the two kinds the store
// does not hold: under a key K,
//   bool       the text "True" or "False" under K + "Bool"; anything else reads false
//   int array  the count under K + "IntArray", element i under K + "IntArray" + i
//              (decimal); a count of 0 or none reads as the one-element array { 0 }
// Nothing is cached: every get reads the store and every set writes it at once. Without a
// store, gets read the defaults and sets are dropped, with one logged error.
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
    // Writes every element, then the count; a shorter array leaves the old higher
    // elements behind, unread.
    static void SetIntArray(const std::string& key, const std::vector<int>& value);
    static std::vector<int> GetIntArray(const std::string& key);
};
