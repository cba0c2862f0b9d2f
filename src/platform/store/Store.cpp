#include "platform/store/Store.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/store/StoreValue.h"
#include "platform/store/detail/DurableCommit.h"
#include "platform/store/detail/StoreConnection.h"
#include "platform/store/detail/StoreOverlay.h"
#include "platform/store/detail/StoreQuarantine.h"

using detail::StoreAccess;
using detail::StoreConnection;
using detail::StoreTrouble;

namespace {

constexpr const char* FileName = "progress.db";

Store* current = nullptr;  // the one the game's static accessors read

// Without even an in-memory database (out of memory at start-up) every write fails
// with this, logged, and every read gives the caller's default.
const std::string NoDatabase = "the store has no database";

}  // namespace

// How Open left the file: the connection (read-only when the file takes no writes),
// whether held changes may go to the file, and why it cannot be written, if so.
struct Store::Opened {
    std::unique_ptr<StoreConnection> connection;
    std::string path;  // "" in memory
    bool mayFlush = false;
    std::string unwritable;
};

namespace {

using Opened = Store::Opened;

Opened InMemory(const std::string& why) {
    Log::Error(why + "; progress is kept in memory for this session only");
    return {StoreConnection::Connect("").connection, "", false};
}

// The file is bad, not merely out of reach: keep it for whoever wants to rescue the
// player's progress, and start over beside it. One log line tells the whole story.
Opened ReplaceBroken(const std::string& path, const std::string& reason) {
    std::string moveError;
    std::string aside = detail::StoreQuarantine::MoveAside(path, std::chrono::system_clock::now(), moveError);
    std::string told = Log::Str("store: ", path, " is not a usable store (", reason, ")");
    if (aside.empty()) return InMemory(Log::Str(told, "; could not move it aside (", moveError, ")"));
    auto fresh = StoreConnection::Connect(path);
    if (!fresh.connection)
        return InMemory(Log::Str(told, "; moved it aside to ", aside, " but could not start a fresh store (",
                                 fresh.reason, ")"));
    Log::Error(Log::Str(told, "; moved it aside to ", aside, " and started a fresh store at ", path));
    return {std::move(fresh.connection), path, true};
}

// The file cannot be written: play from what it holds (nothing, when there is no file
// yet) and keep the changes for when it can.
Opened ReadOnly(const std::string& path, const std::string& why) {
    auto read = StoreConnection::Connect(path, StoreAccess::ReadOnly);
    std::error_code error;
    bool nothingStored = !std::filesystem::exists(path, error) || std::filesystem::is_empty(path, error);
    if (read.connection || nothingStored) return {std::move(read.connection), path, true, why};
    if (read.trouble == StoreTrouble::NotAStore) return ReplaceBroken(path, read.reason);
    return InMemory(Log::Str("store: cannot open ", path, " (", why, "; reading it: ", read.reason,
                             "); left it untouched"));
}

Opened OpenFile(const std::string& dataDir) {
    std::error_code ignored;  // a folder that cannot be made shows up as the open failing
    std::filesystem::create_directories(dataDir, ignored);
    std::string path = (std::filesystem::path(dataDir) / FileName).string();
    auto first = StoreConnection::Connect(path);
    if (first.connection && first.connection->ReadOnly())
        return {std::move(first.connection), path, true, "the file is read-only"};
    if (first.connection) return {std::move(first.connection), path, true};
    if (first.trouble == StoreTrouble::NotAStore) return ReplaceBroken(path, first.reason);
    // A reader would wait out the same lock again, only to be refused.
    if (first.locked)
        return InMemory(Log::Str("store: cannot open ", path, " (", first.reason, "); left it untouched"));
    return ReadOnly(path, first.reason);
}

// Reads that fail are rare (I/O trouble) and not the caller's fault: said once per
// read, and the game goes on with its default.
void NoteReadError(std::string_view key, const std::string& error) {
    if (!error.empty())
        Log::Error(Log::Str("store: could not read \"", key, "\": ", error, "; using the default"));
}

std::optional<StoreEntry> Find(const StoreConnection* connection, std::string_view key) {
    if (!connection) return std::nullopt;
    std::string error;
    auto entry = connection->Find(key, error);
    NoteReadError(key, error);
    return entry;
}

}  // namespace

std::unique_ptr<Store> Store::Open(const std::string& dataDir) {
    Opened opened = dataDir.empty() ? InMemory("store: opened without a data folder") : OpenFile(dataDir);
    if (!opened.path.empty()) detail::DurableCommit();  // a fresh file, or one moved aside
    return std::unique_ptr<Store>(new Store(std::move(opened)));
}

Store::Store(Opened opened)
    : _connection(std::move(opened.connection)),
      _overlay(std::make_unique<detail::StoreOverlay>()),
      _path(std::move(opened.path)),
      _mayFlush(opened.mayFlush) {
    if (!Saves()) _stretches = 1;
    if (!opened.unwritable.empty())
        Log::Error(Log::Str("store: cannot write ", _path, " (", opened.unwritable,
                            "); playing from the stored progress, new progress is kept in memory until the "
                            "file takes writes again"));
}

Store::~Store() {
    if (current == this) current = nullptr;
    if (Holds() && !Flush())
        Log::Error(Log::Str("store: ", _overlay->Count(), " changes kept in memory could not be written to ",
                            _path, " and are lost"));
}

bool Store::Writable() const {
    return _connection && !_path.empty() && !_connection->ReadOnly();
}

bool Store::Holds() const {
    return _mayFlush && !_overlay->Empty();
}

bool Store::Saves() const {
    return Writable() && _overlay->Empty();
}

void Store::StartHolding(const std::string& why) {
    ++_stretches;
    Log::Error(Log::Str("store: cannot write ", _path, " (", why,
                        "); new progress is kept in memory until the file takes writes again"));
}

bool Store::Flush() {
    if (!Holds()) return Saves();
    if (!Writable()) {
        auto reopened = StoreConnection::Connect(_path);
        if (!reopened.connection || reopened.connection->ReadOnly()) return false;
        _connection = std::move(reopened.connection);
    }
    size_t count = _overlay->Count();
    if (!_overlay->WriteTo(*_connection).empty()) return false;
    detail::DurableCommit();
    Log::Info(Log::Str("store: wrote the ", count, " changes kept in memory to ", _path));
    return true;
}

Store* Store::Current() {
    return current;
}

void Store::SetCurrent(Store* store) {
    current = store;
}

template <typename Write, typename Hold>
void Store::Change(std::string_view action, std::optional<std::string_view> key, Write write, Hold hold) {
    _lastWriteFailed = false;
    // Named only when something failed: a saved change makes no text.
    auto what = [&] { return key ? Log::Str(action, " \"", *key, "\"") : std::string(action); };
    if (_path.empty()) {
        std::string error = _connection ? write(*_connection) : NoDatabase;
        _lastWriteFailed = !error.empty();
        if (_lastWriteFailed) Log::Error(Log::Str("store: could not ", what(), " in memory: ", error));
        return;
    }
    if (Saves()) {
        std::string error = write(*_connection);
        if (error.empty()) {
            detail::DurableCommit();
            return;
        }
        StartHolding(Log::Str("could not ", what(), ": ", error));
    }
    hold(*_overlay);
}

namespace {

StoreEntry Entry(std::string_view key, StoreKind kind, std::string text) {
    StoreEntry entry;
    entry.key = key;
    entry.kind = kind;
    entry.text = std::move(text);
    return entry;
}

}  // namespace

void Store::SetInt(std::string_view key, int value) {
    StoreEntry entry = Entry(key, StoreKind::Int, std::to_string(value));
    entry.intValue = value;
    Change(
        "set", key, [&](StoreConnection& c) { return c.PutInt(key, value); },
        [&](detail::StoreOverlay& o) { o.Set(std::move(entry)); });
}

void Store::SetFloat(std::string_view key, float value) {
    // SQLite turns NaN into NULL, which would read back as the default, not as NaN.
    if (std::isnan(value)) {
        _lastWriteFailed = true;
        Log::Error(Log::Str("store: could not set \"", key,
                            "\": SetFloat was given NaN, which cannot be stored; the old value stays"));
        return;
    }
    StoreEntry entry = Entry(key, StoreKind::Float, detail::FloatText(value));
    entry.floatValue = value;
    Change(
        "set", key, [&](StoreConnection& c) { return c.PutFloat(key, value); },
        [&](detail::StoreOverlay& o) { o.Set(std::move(entry)); });
}

void Store::SetString(std::string_view key, std::string_view value) {
    Change(
        "set", key, [&](StoreConnection& c) { return c.PutString(key, value); },
        [&](detail::StoreOverlay& o) { o.Set(Entry(key, StoreKind::String, std::string(value))); });
}

void Store::DeleteKey(std::string_view key) {
    Change(
        "delete", key, [&](StoreConnection& c) { return c.Remove(key); },
        [&](detail::StoreOverlay& o) { o.Remove(key); });
}

void Store::DeleteAll() {
    Change(
        "delete every key", std::nullopt, [](StoreConnection& c) { return c.RemoveAll(); },
        [](detail::StoreOverlay& o) { o.RemoveAll(); });
}

StoreValue Store::HeldValue(const StoreEntry& entry) {
    StoreValue value;
    switch (entry.kind) {
        case StoreKind::Int:
            value.kind = "int";
            value.type = StoreValue::Type::Integer;
            value.integer = entry.intValue;
            break;
        case StoreKind::Float:
            value.kind = "float";
            value.type = StoreValue::Type::Real;
            value.real = entry.floatValue;
            break;
        case StoreKind::String:
            value.kind = "string";
            value.type = StoreValue::Type::Text;
            value.bytes = entry.text;
            break;
    }
    return value;
}

std::optional<StoreEntry> Store::Lookup(std::string_view key) const {
    if (_overlay->Decides(key)) return _overlay->Find(key);
    return Find(_connection.get(), key);
}

int Store::GetInt(std::string_view key, int defaultValue) const {
    auto entry = Lookup(key);
    // Ints are written from int; a wider value was put there by hand and has no int reading.
    bool fits = entry && entry->intValue >= INT_MIN && entry->intValue <= INT_MAX;
    return entry && entry->kind == StoreKind::Int && fits ? static_cast<int>(entry->intValue) : defaultValue;
}

float Store::GetFloat(std::string_view key, float defaultValue) const {
    auto entry = Lookup(key);
    return entry && entry->kind == StoreKind::Float ? static_cast<float>(entry->floatValue) : defaultValue;
}

std::string Store::GetString(std::string_view key, std::string_view defaultValue) const {
    auto entry = Lookup(key);
    return entry && entry->kind == StoreKind::String ? entry->text : std::string(defaultValue);
}

std::optional<StoreValue> Store::Read(std::string_view key) const {
    // A change the file has not taken yet is the value, as the row it will become.
    if (_overlay->Decides(key)) {
        std::optional<StoreEntry> held = _overlay->Find(key);
        return held ? std::optional<StoreValue>(HeldValue(*held)) : std::nullopt;
    }
    if (!_connection) return std::nullopt;
    std::string error;
    auto value = _connection->Read(key, error);
    NoteReadError(key, error);
    return value;
}

bool Store::HasKey(std::string_view key) const {
    if (_overlay->Decides(key)) return _overlay->Find(key).has_value();
    if (!_connection) return false;
    std::string error;
    bool found = _connection->Has(key, error);
    if (!error.empty()) Log::Error(Log::Str("store: could not look up \"", key, "\": ", error));
    return found;
}

std::vector<StoreEntry> Store::Entries() const {
    std::vector<StoreEntry> entries;
    std::string error;
    if (_connection) entries = _connection->All(error);
    if (!error.empty()) Log::Error(Log::Str("store: could not list the entries: ", error));
    return _overlay->Over(entries);
}
