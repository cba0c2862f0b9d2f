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

// ReadOnly is for a file that cannot be written (a read-only folder or file, a full
// disk): it reads what the file holds, through its -wal when there is one, and falls
// back to reading the main file as unchanging when not even a -shm can be made.
enum class StoreAccess { ReadWrite, ReadOnly };

// The shortest text that reads back as the same float.
std::string FloatText(float value);

class StoreConnection;

struct StoreConnectResult {
    std::unique_ptr<StoreConnection> connection;  // null unless trouble is None
    StoreTrouble trouble = StoreTrouble::None;
    std::string reason;   // in words, for the log line
    bool locked = false;  // another connection holds the file past the busy timeout
};

// One SQLite connection to a checked prefs table, with its statements prepared once.
// Write calls return "" on success, else SQLite's message.
class StoreConnection {
public:
    // Opens the file at `path` ("" for memory), checks it is a healthy store, and sets
    // the journal up. Nothing is written to a file that turns out not to be a store.
    // With ReadOnly the file must exist and hold the prefs table.
    static StoreConnectResult Connect(const std::string& path, StoreAccess access = StoreAccess::ReadWrite);
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    std::string PutInt(std::string_view key, long long value);
    std::string PutFloat(std::string_view key, double value);
    std::string PutString(std::string_view key, std::string_view value);
    std::string Remove(std::string_view key);
    std::string RemoveAll();
    std::string Put(const StoreEntry& entry);
    // One transaction around several changes; Rollback after any failure inside it.
    std::string Begin();
    std::string Commit();
    void Rollback();
    // SQLite opens a file it may not write read-only without a word; every write fails.
    bool ReadOnly() const;

    // The entry under `key` when present and well formed; a row whose value does not
    // match its kind reads as absent. `error` is set when the read itself failed.
    std::optional<StoreEntry> Find(std::string_view key, std::string& error) const;
    // The row under `key` as it lies, whatever its kind and storage class.
    std::optional<StoreValue> Read(std::string_view key, std::string& error) const;
    bool Has(std::string_view key, std::string& error) const;
    std::vector<StoreEntry> All(std::string& error) const;

private:
    StoreConnection() = default;
    StoreTrouble Setup(const std::string& path, StoreAccess access, std::string& reason);
    StoreTrouble CheckIntegrity(std::string& reason);
    StoreTrouble CheckShape(std::string& reason);
    StoreTrouble ChooseJournal(std::string& reason);
    StoreTrouble PrepareStatements(bool makeTable, std::string& reason);
    std::string Exec(const char* sql);
    StoreTrouble Fail(int code, std::string& reason);
    bool Locked() const { return _failure == SQLITE_BUSY || _failure == SQLITE_LOCKED; }
    template <typename Value>
    std::string Put(std::string_view key, std::string_view kind, Value value);

    sqlite3* _db = nullptr;
    int _failure = SQLITE_OK;  // the primary code of the latest Fail
    StoreStatement _put;
    // Reads are const to the store's callers; the statements still change state.
    mutable StoreStatement _find;
    mutable StoreStatement _has;
    mutable StoreStatement _all;
    StoreStatement _remove;
    StoreStatement _removeAll;
};

}  // namespace detail
