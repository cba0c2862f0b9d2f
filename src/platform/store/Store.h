#pragma once
// The persistent key/value store: the player's progress (gold, level, unlocked skins)
// as ints, floats and strings in <dataDir>/progress.db (SQLite).
//
//   auto store = Store::Open(dataDir);      // never fails; trouble is one log line
//   store->SetInt("Gold", 120);             // committed before it returns (or held, below)
//   int gold = store->GetInt("Gold");       // 0 when absent or stored as another kind
//   Store::SetCurrent(store.get());         // what the game's static accessors use
//
// On disk: table prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value), kind 'int',
// 'float' or 'string', values stored as INTEGER, REAL and TEXT, so the sqlite3 shell
// shows them plainly. WAL journal with synchronous=NORMAL: every set that returned
// survives a killed process.
//
// A file that is not a healthy store (fails to open, fails PRAGMA quick_check, or has
// a prefs table of another shape, or is a directory) is never deleted: it is renamed
// with its -wal, -shm and -journal companions, each keeping its own name plus the same
// suffix ".corrupt-<UTC timestamp>", e.g. progress.db.corrupt-20261223T101500 and
// progress.db-wal.corrupt-20261223T101500 ("-2", "-3"... added when taken), and a
// fresh store is made in its place. When even that is impossible the store lives in
// memory for the session and the file is left untouched. A zero-byte file is a fresh
// store.
//
// A file that can be read but not written (a read-only folder or file, a full disk)
// is opened read-only: the game plays from what it holds, and every change is held in
// memory on top of it. So are changes the file refuses later (disk full, file locked
// past the busy timeout). One error line says so when it starts; Flush() (the
// application calls it every few seconds while changes are held, and the store once
// more when it closes) writes them all in one transaction once the file takes them,
// with one line. A file that could not even be read is never written: its progress
// would be overwritten with what a fresh game made. Use the store from one thread at a
// time.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoreValue.h"

// One stored value, for the state dump and tools.
struct StoreEntry {
    std::string key;
    StoreKind kind = StoreKind::Int;
    std::string text;        // the value rendered as text, whatever its kind
    long long intValue = 0;  // the value when kind is Int, else 0
    double floatValue = 0;   // the value when kind is Float, else 0
};

namespace detail {
class StoreConnection;
class StoreOverlay;
}  // namespace detail

class Store {
public:
    // Opens <dataDir>/progress.db, creating the folder and the file when missing.
    // An empty dataDir asks for an in-memory store.
    static std::unique_ptr<Store> Open(const std::string& dataDir);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // NaN cannot be stored (SQLite keeps it as NULL): refused, logged, old value kept.
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // The value under `key` as it lies, whatever its kind (StoreValue.h reads it as the
    // kind wanted); none when absent or when the read failed (logged).
    std::optional<StoreValue> Read(std::string_view key) const;

    bool HasKey(std::string_view key) const;  // whatever the kind
    void DeleteKey(std::string_view key);
    void DeleteAll();

    std::vector<StoreEntry> Entries() const;           // sorted by key (UTF-8 byte order)
    const std::string& Path() const { return _path; }  // "" for in-memory
    // True when the latest set or delete was refused outright (NaN, no database): not
    // even held in memory. A change the disk refuses is held, not failed.
    bool LastWriteFailed() const { return _lastWriteFailed; }

    // True when every change so far is in the file; false for a memory store, a file
    // opened read-only and while changes are held.
    bool Saves() const;
    // How many times the store has gone from saving to not saving (1 for a store that
    // never saved), so a caller can tell each stretch once.
    int Stretches() const { return _stretches; }
    // Changes held in memory that a Flush may still write.
    bool Holds() const;
    // Tries to write the held changes; true when everything is in the file afterwards.
    bool Flush();

    // The store the game's static accessors use; set by the application. Nullptr when
    // none, and again once that store is destroyed.
    static Store* Current();
    static void SetCurrent(Store* store);

    // How Open left the file; made by Open only (defined in Store.cpp).
    struct Opened;

private:
    explicit Store(Opened opened);
    // Writes `change` to the file while it takes them, else holds it (and every later one).
    template <typename Write, typename Hold>
    void Change(std::string_view action, std::optional<std::string_view> key, Write write, Hold hold);
    void StartHolding(const std::string& why);
    std::optional<StoreEntry> Lookup(std::string_view key) const;
    static StoreValue HeldValue(const StoreEntry& entry);
    bool Writable() const;

    std::unique_ptr<detail::StoreConnection> _connection;  // read-only when opened so
    std::unique_ptr<detail::StoreOverlay> _overlay;
    std::string _path;
    bool _mayFlush = false;  // the overlay sits on what the file held when opened
    int _stretches = 0;
    bool _lastWriteFailed = false;
};
