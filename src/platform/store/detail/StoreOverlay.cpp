/*
 * Keeps the latest change per key in a sorted map, plus a flag that hides all the file held. Reads
 * lay the map over the file's rows. WriteTo replays flag, then map, and empties both once
 * committed.
 */
#include "platform/store/detail/StoreOverlay.h"

#include "platform/store/detail/StoreConnection.h"

namespace detail {

void StoreOverlay::Set(StoreEntry entry) {
    // Copied first, because the entry holding the key is moved below.
    std::string key = entry.key;
    _changes.insert_or_assign(std::move(key), std::move(entry));
}

void StoreOverlay::Remove(std::string_view key) {
    _changes.insert_or_assign(std::string(key), std::nullopt);
}

void StoreOverlay::RemoveAll() {
    _changes.clear();
    _cleared = true;
}

std::optional<StoreEntry> StoreOverlay::Find(std::string_view key) const {
    auto held = _changes.find(key);
    // A held delete and an untouched key both give nullopt; Decides tells them apart.
    return held == _changes.end() ? std::nullopt : held->second;
}

std::vector<StoreEntry> StoreOverlay::Over(const std::vector<StoreEntry>& underneath) const {
    std::vector<StoreEntry> merged;
    auto held = _changes.begin();
    auto keepHeld = [&] {
        if (held->second) merged.push_back(*held->second);
        ++held;
    };
    const std::vector<StoreEntry> none;
    // Both sides ascend by key: held a and c over file b and c give a, b, held c.
    for (const StoreEntry& entry : _cleared ? none : underneath) {
        while (held != _changes.end() && held->first < entry.key) keepHeld();
        if (held != _changes.end() && held->first == entry.key)
            keepHeld();
        else
            merged.push_back(entry);
    }
    while (held != _changes.end()) keepHeld();
    return merged;
}

std::string StoreOverlay::WriteTo(StoreConnection& connection) {
    if (Empty()) return "";
    std::string error = connection.Begin();
    // Must come first, or it would wipe the sets made after the clear.
    if (error.empty() && _cleared) error = connection.RemoveAll();
    for (auto it = _changes.begin(); error.empty() && it != _changes.end(); ++it)
        error = it->second ? connection.Put(*it->second) : connection.Remove(it->first);
    if (error.empty()) error = connection.Commit();
    if (!error.empty()) {
        connection.Rollback();
        return error;
    }
    _changes.clear();
    _cleared = false;
    return "";
}

}  // namespace detail
