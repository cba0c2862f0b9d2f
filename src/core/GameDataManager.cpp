/*
 * Setters hand the value to the open store, and typed getters go through StoredValue with the
 * accepted range and a default. Bools are built on the string pair and int arrays on SetInt, so
 * writes end at CurrentStore, where a nullptr turns them into no-ops. The key suffixes keep a bool
 * or an array under K apart from a plain value under K itself.
 */
#include "core/GameDataManager.h"

#include <algorithm>
#include <cctype>

#include <cfloat>
#include <climits>
#include <cstdint>

#include "core/StoredValue.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"

namespace {

// The store, or nullptr with one error for each stretch of time without one: progress
// that silently fails to save is worse than one loud line.
Store* CurrentStore() {
    static bool warned = false;
    Store* store = Store::Current();
    if (store) {
        warned = false;
    } else if (!warned) {
        warned = true;
        Log::Error(
            "GameDataManager: no player data store is open (Store::SetCurrent was never called or its "
            "store is gone); progress reads as defaults and is not saved");
    }
    return store;
}

// The four-iterator std::equal also compares lengths, so "tru" does not match "true". The casts
// are needed because std::tolower is undefined for a negative char.
bool SameWordIgnoringCase(const std::string& text, const std::string& word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string BoolKey(const std::string& key) {
    return key + "Bool";
}

constexpr StoredValue::IntRange AnyInt{INT_MIN, INT_MAX, 0};

}  // namespace

void GameDataManager::SetBool(const std::string& key, bool value) {
    SetString(BoolKey(key), value ? "True" : "False");
}

bool GameDataManager::GetBool(const std::string& key) {
    return SameWordIgnoringCase(GetString(BoolKey(key)), "true");
}

void GameDataManager::SetString(const std::string& key, const std::string& value) {
    if (Store* store = CurrentStore()) store->SetString(key, value);
}

std::string GameDataManager::GetString(const std::string& key) {
    return StoredValue::Text(key, SIZE_MAX);
}

void GameDataManager::SetFloat(const std::string& key, float value) {
    if (Store* store = CurrentStore()) store->SetFloat(key, value);
}

float GameDataManager::GetFloat(const std::string& key) {
    // The lower bound is -FLT_MAX because FLT_MIN is the smallest positive normal float, not the
    // most negative one.
    return StoredValue::Float(key, -FLT_MAX, FLT_MAX, 0.0f);
}

void GameDataManager::SetInt(const std::string& key, int value) {
    if (Store* store = CurrentStore()) store->SetInt(key, value);
}

int GameDataManager::GetInt(const std::string& key) {
    return StoredValue::Int(key, AnyInt);
}

void GameDataManager::SetIntArray(const std::string& key, const std::vector<int>& value) {
    for (size_t i = 0; i < value.size(); ++i) SetInt(ArrayElementKey(key, i), value[i]);
    // The count goes last: if growing from 2 to 5 elements stops midway, the array still reads as
    // 2 long.
    SetInt(ArrayCountKey(key), static_cast<int>(value.size()));
}

std::vector<int> GameDataManager::GetIntArray(const std::string& key) {
    // A negative count can only come from a damaged store; it reads as never written.
    return StoredValue::IntArray(key, LongestArray, AnyInt, {0});
}

std::string GameDataManager::ArrayCountKey(const std::string& key) {
    return key + "IntArray";
}

// Key "Arms" with index 3 gives "ArmsIntArray3"; the count's key has no digits after the suffix,
// so the two never collide.
std::string GameDataManager::ArrayElementKey(const std::string& key, size_t index) {
    return key + "IntArray" + std::to_string(index);
}

std::optional<StoreValue> GameDataManager::Read(const std::string& key) {
    Store* store = CurrentStore();
    // No default is substituted here, so a caller can tell an absent key from a stored 0.
    return store ? store->Read(key) : std::nullopt;
}
