#pragma once
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/Store.h"
#include "platform/store/detail/StoreStatement.h"

namespace detail {

// Why a file could not serve as the store. NotAStore means the file itself is bad and
// may be moved aside; Unavailable means it may be fine (locked, no permission, I/O
// trouble) and must be left alone.
enum class StoreTrouble { None, NotAStore, Unavailable };

class StoreConnection;

struct StoreConnectResult {
    std::unique_ptr<StoreConnection> connection;  // null unless trouble is None
    StoreTrouble trouble = StoreTrouble::None;
    std::string reason;  // in words, for the log line
};

// One SQLite connection to a checked prefs table, with its statements prepared once.
// Write calls return "" on success, else SQLite's message.
class StoreConnection {
public:
    // Opens the file at `path` ("" for memory), checks it is a healthy store, and sets
    // the journal up. Nothing is written to a file that turns out not to be a store.
    static StoreConnectResult Connect(const std::string& path);
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    std::string PutInt(std::string_view key, long long value);
    std::string PutFloat(std::string_view key, double value);
    std::string PutString(std::string_view key, std::string_view value);
    std::string Remove(std::string_view key);
    std::string RemoveAll();

    // The entry under `key` when present and well formed; a row whose value does not
    // match its kind reads as absent. `error` is set when the read itself failed.
    std::optional<StoreEntry> Find(std::string_view key, std::string& error) const;
    // The row under `key` as it lies, whatever its kind and storage class.
    std::optional<StoreValue> Read(std::string_view key, std::string& error) const;
    bool Has(std::string_view key, std::string& error) const;
    std::vector<StoreEntry> All(std::string& error) const;

private:
    StoreConnection() = default;
    StoreTrouble Setup(const std::string& path, std::string& reason);
    StoreTrouble CheckIntegrity(std::string& reason);
    StoreTrouble CheckShape(std::string& reason);
    StoreTrouble ChooseJournal(std::string& reason);
    StoreTrouble PrepareStatements(std::string& reason);
    StoreTrouble Fail(int code, std::string& reason) const;
    template <typename Value>
    std::string Put(std::string_view key, std::string_view kind, Value value);

    sqlite3* _db = nullptr;
    StoreStatement _put;
    // Reads are const to the store's callers; the statements still change state.
    mutable StoreStatement _find;
    mutable StoreStatement _has;
    mutable StoreStatement _all;
    StoreStatement _remove;
    StoreStatement _removeAll;
};

}  // namespace detail
