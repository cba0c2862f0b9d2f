#include "platform/store/Store.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/store/StoreValue.h"
#include "platform/store/detail/StoreConnection.h"
#include "platform/store/detail/StoreQuarantine.h"

using detail::StoreConnection;
using detail::StoreTrouble;

namespace {

constexpr const char* FileName = "progress.db";

Store* current = nullptr;  // the one the game's static accessors read

// Without even an in-memory database (out of memory at start-up) every write fails
// with this, logged, and every read gives the caller's default.
const std::string NoDatabase = "the store has no database";

struct Opened {
    std::unique_ptr<StoreConnection> connection;
    std::string path;  // "" in memory
};

Opened InMemory(const std::string& why) {
    Log::Error(why + "; progress is kept in memory for this session only");
    return {StoreConnection::Connect("").connection, ""};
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
    return {std::move(fresh.connection), path};
}

Opened OpenFile(const std::string& dataDir) {
    std::error_code ignored;  // a folder that cannot be made shows up as the open failing
    std::filesystem::create_directories(dataDir, ignored);
    std::string path = (std::filesystem::path(dataDir) / FileName).string();
    auto first = StoreConnection::Connect(path);
    if (first.connection) return {std::move(first.connection), path};
    if (first.trouble == StoreTrouble::NotAStore) return ReplaceBroken(path, first.reason);
    return InMemory(Log::Str("store: cannot open ", path, " (", first.reason, "); left it untouched"));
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
    return std::unique_ptr<Store>(new Store(std::move(opened.connection), std::move(opened.path)));
}

Store::Store(std::unique_ptr<StoreConnection> connection, std::string path)
    : _connection(std::move(connection)), _path(std::move(path)) {}

Store::~Store() {
    if (current == this) current = nullptr;
}

Store* Store::Current() {
    return current;
}

void Store::SetCurrent(Store* store) {
    current = store;
}

void Store::NoteWrite(std::string_view action, std::optional<std::string_view> key,
                      const std::string& error) {
    _lastWriteFailed = !error.empty();
    if (!_lastWriteFailed) return;
    std::string what = key ? Log::Str(action, " \"", *key, "\"") : std::string(action);
    Log::Error(Log::Str("store: could not ", what, " in ", _path.empty() ? "memory" : _path, ": ", error,
                        "; the old value stays"));
}

void Store::SetInt(std::string_view key, int value) {
    NoteWrite("set", key, _connection ? _connection->PutInt(key, value) : NoDatabase);
}

void Store::SetFloat(std::string_view key, float value) {
    // SQLite turns NaN into NULL, which would read back as the default, not as NaN.
    if (std::isnan(value)) return NoteWrite("set", key, "SetFloat was given NaN, which cannot be stored");
    NoteWrite("set", key, _connection ? _connection->PutFloat(key, value) : NoDatabase);
}

void Store::SetString(std::string_view key, std::string_view value) {
    NoteWrite("set", key, _connection ? _connection->PutString(key, value) : NoDatabase);
}

void Store::DeleteKey(std::string_view key) {
    NoteWrite("delete", key, _connection ? _connection->Remove(key) : NoDatabase);
}

void Store::DeleteAll() {
    NoteWrite("delete every key", std::nullopt, _connection ? _connection->RemoveAll() : NoDatabase);
}

int Store::GetInt(std::string_view key, int defaultValue) const {
    auto entry = Find(_connection.get(), key);
    // Ints are written from int; a wider value was put there by hand and has no int reading.
    bool fits = entry && entry->intValue >= INT_MIN && entry->intValue <= INT_MAX;
    return entry && entry->kind == StoreKind::Int && fits ? static_cast<int>(entry->intValue) : defaultValue;
}

float Store::GetFloat(std::string_view key, float defaultValue) const {
    auto entry = Find(_connection.get(), key);
    return entry && entry->kind == StoreKind::Float ? static_cast<float>(entry->floatValue) : defaultValue;
}

std::string Store::GetString(std::string_view key, std::string_view defaultValue) const {
    auto entry = Find(_connection.get(), key);
    return entry && entry->kind == StoreKind::String ? entry->text : std::string(defaultValue);
}

std::optional<StoreValue> Store::Read(std::string_view key) const {
    if (!_connection) return std::nullopt;
    std::string error;
    auto value = _connection->Read(key, error);
    NoteReadError(key, error);
    return value;
}

bool Store::HasKey(std::string_view key) const {
    if (!_connection) return false;
    std::string error;
    bool found = _connection->Has(key, error);
    if (!error.empty()) Log::Error(Log::Str("store: could not look up \"", key, "\": ", error));
    return found;
}

std::vector<StoreEntry> Store::Entries() const {
    if (!_connection) return {};
    std::string error;
    auto entries = _connection->All(error);
    if (!error.empty()) Log::Error(Log::Str("store: could not list the entries: ", error));
    return entries;
}
