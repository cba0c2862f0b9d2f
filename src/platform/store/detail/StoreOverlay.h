#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/Store.h"

namespace detail {

class StoreConnection;

// Changes the file would not take yet, kept in memory over what it holds: a set keeps
// the new entry, a delete keeps a hole, a delete of everything hides the whole file.
// Written to a connection in one transaction, so the file gets all of them or none.
class StoreOverlay {
public:
    void Set(StoreEntry entry);
    void Remove(std::string_view key);
    void RemoveAll();

    bool Empty() const { return _changes.empty() && !_cleared; }
    size_t Count() const { return _changes.size() + (_cleared ? 1 : 0); }
    // Whether the overlay decides `key`: the held entry, or nullopt for a held delete.
    bool Decides(std::string_view key) const { return _cleared || _changes.count(std::string(key)) != 0; }
    std::optional<StoreEntry> Find(std::string_view key) const;
    // `underneath` (sorted by key, as the file lists them) with the held changes on top.
    std::vector<StoreEntry> Over(const std::vector<StoreEntry>& underneath) const;

    // "" once every change is committed to `connection` (and the overlay is empty), else
    // SQLite's words with the file and the overlay as they were.
    std::string WriteTo(StoreConnection& connection);

private:
    std::map<std::string, std::optional<StoreEntry>, std::less<>> _changes;
    bool _cleared = false;
};

}  // namespace detail
