#include "platform/store/detail/StoreConnection.h"

#include "platform/store/StoreValue.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

namespace detail {

namespace {

// A set blocks the main thread while another connection holds the write lock (a
// checkpoint, a developer's sqlite3 shell). Two seconds rides those out; much longer
// would look like a hang to the player.
constexpr int BusyTimeoutMs = 2000;

constexpr std::string_view IntKind = "int";
constexpr std::string_view FloatKind = "float";
constexpr std::string_view StringKind = "string";

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, sqlite3_column_bytes(statement, column)) : std::string_view();
}

// A row is only trusted when its value has the storage class its kind promises; a
// hand-edited float may be a whole number, which SQLite keeps as INTEGER.
std::optional<StoreEntry> Decode(std::string_view key, sqlite3_stmt* row, int kindColumn) {
    std::string_view kind = ColumnText(row, kindColumn);
    int type = sqlite3_column_type(row, kindColumn + 1);
    StoreEntry entry;
    entry.key = key;
    if (kind == IntKind && type == SQLITE_INTEGER) {
        entry.kind = StoreKind::Int;
        entry.intValue = sqlite3_column_int64(row, kindColumn + 1);
        entry.text = std::to_string(entry.intValue);
    } else if (kind == FloatKind && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        entry.kind = StoreKind::Float;
        entry.floatValue = sqlite3_column_double(row, kindColumn + 1);
        entry.text = FloatText(static_cast<float>(entry.floatValue));
    } else if (kind == StringKind && type == SQLITE_TEXT) {
        entry.kind = StoreKind::String;
        entry.text = ColumnText(row, kindColumn + 1);
    } else {
        return std::nullopt;
    }
    return entry;
}

StoreValue Raw(sqlite3_stmt* row, int kindColumn) {
    StoreValue value;
    value.kind = ColumnText(row, kindColumn);
    int column = kindColumn + 1;
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            value.type = StoreValue::Type::Integer;
            value.integer = sqlite3_column_int64(row, column);
            break;
        case SQLITE_FLOAT:
            value.type = StoreValue::Type::Real;
            value.real = sqlite3_column_double(row, column);
            break;
        case SQLITE_TEXT:
            value.type = StoreValue::Type::Text;
            value.bytes = ColumnText(row, column);
            break;
        case SQLITE_BLOB: {
            value.type = StoreValue::Type::Blob;
            const auto* data = static_cast<const char*>(sqlite3_column_blob(row, column));
            value.bytes.assign(data ? data : "", data ? size_t(sqlite3_column_bytes(row, column)) : 0);
            break;
        }
        default: value.type = StoreValue::Type::Null;
    }
    return value;
}

// The first column of the first row of a fixed statement, or "" with `code` set.
std::string QueryText(sqlite3* db, std::string_view sql, int& code) {
    StoreStatement statement;
    std::string first;
    bool seen = false;
    if (!statement.Prepare(db, sql)) {
        code = statement.Code();
        return "";
    }
    statement.ForEachRow([&](sqlite3_stmt* row) {
        if (!seen) first = ColumnText(row, 0);
        seen = true;
    });
    code = statement.Code();
    return first;
}

// The file as an SQLite URI that promises it will not change, so SQLite reads it
// without a -shm; only for a file with no -wal, whose pages are all in the main file.
std::string UnchangingUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char Hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += Hex[static_cast<unsigned char>(c) >> 4];
            uri += Hex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// A -wal of no bytes (what a failed open on a full disk leaves) holds no pages.
bool HoldsBytes(const std::string& path) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    return !error && size > 0;
}

}  // namespace

std::string FloatText(float value) {
    std::array<char, 32> buffer{};
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

StoreConnectResult StoreConnection::Connect(const std::string& path, StoreAccess access) {
    std::unique_ptr<StoreConnection> connection(new StoreConnection());
    StoreConnectResult result;
    result.trouble = connection->Setup(path, access, result.reason);
    result.locked = connection->Locked();
    if (result.trouble == StoreTrouble::None) result.connection = std::move(connection);
    return result;
}

StoreConnection::~StoreConnection() {
    // The _v2 close waits for the statement members, finalized right after this body.
    sqlite3_close_v2(_db);
}

StoreTrouble StoreConnection::Setup(const std::string& path, StoreAccess access, std::string& reason) {
    bool inMemory = path.empty();
    bool readOnly = access == StoreAccess::ReadOnly;
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    bool existed = !inMemory && std::filesystem::exists(status);
    if (existed && !std::filesystem::is_regular_file(status)) {
        reason = "it is not a regular file";
        return StoreTrouble::NotAStore;
    }
    // A zero-byte file is SQLite's own empty database, what a kill just after the file
    // was made leaves behind: a fresh store, not a broken one.
    bool holdsData = existed && HoldsBytes(path);
    if (readOnly && !holdsData) {
        reason = "there is no stored progress to read";
        return StoreTrouble::Unavailable;
    }
    int code = sqlite3_open_v2(inMemory ? ":memory:" : path.c_str(), &_db,
                               readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr);
    if (code != SQLITE_OK) return Fail(code, reason);
    sqlite3_busy_timeout(_db, BusyTimeoutMs);
    // Until the file has passed its checks, closing must not fold its -wal into it or
    // delete the -wal: both belong to the evidence that gets moved aside.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    StoreTrouble trouble = StoreTrouble::None;
    if (!inMemory) trouble = CheckIntegrity(reason);
    // A WAL file in a folder that takes no new file cannot get its -shm; without a -wal
    // every page is in the main file, which can then be read as it stands.
    // Never past a lock, though: another process may be writing the file.
    if (trouble == StoreTrouble::Unavailable && readOnly && !Locked() && !HoldsBytes(path + "-wal")) {
        sqlite3_close_v2(_db);
        _db = nullptr;
        code = sqlite3_open_v2(UnchangingUri(path).c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                               nullptr);
        if (code != SQLITE_OK) return Fail(code, reason);
        trouble = CheckIntegrity(reason);
    }
    if (trouble == StoreTrouble::None && holdsData) trouble = CheckShape(reason);
    if (trouble == StoreTrouble::None && !inMemory && !readOnly) trouble = ChooseJournal(reason);
    if (trouble == StoreTrouble::None) trouble = PrepareStatements(!readOnly, reason);
    if (trouble == StoreTrouble::None) sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return trouble;
}

// SQLite opens any file without complaint and fails on the first read, so read all of
// it now rather than when the player's progress is being saved.
StoreTrouble StoreConnection::CheckIntegrity(std::string& reason) {
    int code = SQLITE_OK;
    std::string verdict = QueryText(_db, "PRAGMA quick_check", code);
    if (code != SQLITE_OK) return Fail(code, reason);
    if (verdict == "ok") return StoreTrouble::None;
    reason = "quick_check says: " + verdict;
    return StoreTrouble::NotAStore;
}

// Statements name the columns, so any table with exactly these three columns and key
// as its primary key will do; anything else was not written by this store.
StoreTrouble StoreConnection::CheckShape(std::string& reason) {
    StoreStatement columns;
    if (!columns.Prepare(_db,
                         "SELECT name, pk FROM pragma_table_info('prefs') WHERE EXISTS "
                         "(SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs')"))
        return Fail(columns.Code(), reason);
    int count = 0;
    bool shaped = true;
    columns.ForEachRow([&](sqlite3_stmt* row) {
        std::string_view name = ColumnText(row, 0);
        bool isKey = sqlite3_column_int(row, 1) != 0;
        shaped = shaped && (name == "key" || name == "kind" || name == "value") && isKey == (name == "key");
        ++count;
    });
    if (columns.Code() != SQLITE_OK) return Fail(columns.Code(), reason);
    if (count == 0)
        reason = "it holds no prefs table";
    else if (!shaped || count != 3)
        reason = "its prefs table is not (key PRIMARY KEY, kind, value)";
    else
        return StoreTrouble::None;
    return StoreTrouble::NotAStore;
}

// WAL with synchronous=NORMAL keeps every committed set across a killed process without
// a sync per set. Where WAL is refused, the rollback journal with FULL gives the same
// promise at a higher price.
StoreTrouble StoreConnection::ChooseJournal(std::string& reason) {
    int code = SQLITE_OK;
    std::string mode = QueryText(_db, "PRAGMA journal_mode=WAL", code);
    if (code != SQLITE_OK) return Fail(code, reason);
    QueryText(_db, mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", code);
    return code == SQLITE_OK ? StoreTrouble::None : Fail(code, reason);
}

StoreTrouble StoreConnection::PrepareStatements(bool makeTable, std::string& reason) {
    int code = SQLITE_OK;
    if (makeTable)
        QueryText(_db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)",
                  code);
    if (code != SQLITE_OK) return Fail(code, reason);
    struct Text {
        StoreStatement& statement;
        std::string_view sql;
    };
    const Text texts[] = {
        {_put,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {_find, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {_has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {_all, "SELECT key, kind, value FROM prefs ORDER BY key"},
        {_remove, "DELETE FROM prefs WHERE key = ?1"},
        {_removeAll, "DELETE FROM prefs"},
    };
    for (const Text& text : texts)
        if (!text.statement.Prepare(_db, text.sql)) return Fail(text.statement.Code(), reason);
    return StoreTrouble::None;
}

StoreTrouble StoreConnection::Fail(int code, std::string& reason) {
    reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
    int primary = code & 0xff;
    _failure = primary;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? StoreTrouble::NotAStore
                                                                 : StoreTrouble::Unavailable;
}

template <typename Value>
std::string StoreConnection::Put(std::string_view key, std::string_view kind, Value value) {
    _put.Bind(1, key).Bind(2, kind).Bind(3, value);
    return _put.Execute() ? "" : _put.Error();
}

std::string StoreConnection::PutInt(std::string_view key, long long value) {
    return Put(key, IntKind, value);
}

std::string StoreConnection::PutFloat(std::string_view key, double value) {
    return Put(key, FloatKind, value);
}

std::string StoreConnection::PutString(std::string_view key, std::string_view value) {
    return Put(key, StringKind, value);
}

std::string StoreConnection::Remove(std::string_view key) {
    _remove.Bind(1, key);
    return _remove.Execute() ? "" : _remove.Error();
}

std::string StoreConnection::RemoveAll() {
    return _removeAll.Execute() ? "" : _removeAll.Error();
}

std::string StoreConnection::Put(const StoreEntry& entry) {
    switch (entry.kind) {
        case StoreKind::Int: return PutInt(entry.key, entry.intValue);
        case StoreKind::Float: return PutFloat(entry.key, entry.floatValue);
        case StoreKind::String: return PutString(entry.key, entry.text);
    }
    return "unknown kind";
}

std::string StoreConnection::Exec(const char* sql) {
    return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? "" : sqlite3_errmsg(_db);
}

std::string StoreConnection::Begin() {
    return Exec("BEGIN IMMEDIATE");
}

std::string StoreConnection::Commit() {
    return Exec("COMMIT");
}

void StoreConnection::Rollback() {
    // SQLite may have rolled back on its own (a full disk does that); then nothing is open.
    if (!sqlite3_get_autocommit(_db)) Exec("ROLLBACK");
}

bool StoreConnection::ReadOnly() const {
    return sqlite3_db_readonly(_db, "main") == 1;
}

std::optional<StoreEntry> StoreConnection::Find(std::string_view key, std::string& error) const {
    std::optional<StoreEntry> found;
    _find.Bind(1, key);
    _find.ForEachRow([&](sqlite3_stmt* row) { found = Decode(key, row, 0); });
    error = _find.Error();
    return found;
}

std::optional<StoreValue> StoreConnection::Read(std::string_view key, std::string& error) const {
    std::optional<StoreValue> found;
    _find.Bind(1, key);
    _find.ForEachRow([&](sqlite3_stmt* row) { found = Raw(row, 0); });
    error = _find.Error();
    return found;
}

bool StoreConnection::Has(std::string_view key, std::string& error) const {
    bool found = false;
    _has.Bind(1, key);
    _has.ForEachRow([&](sqlite3_stmt*) { found = true; });
    error = _has.Error();
    return found;
}

std::vector<StoreEntry> StoreConnection::All(std::string& error) const {
    std::vector<StoreEntry> entries;
    _all.ForEachRow([&](sqlite3_stmt* row) {
        if (auto entry = Decode(ColumnText(row, 0), row, 1)) entries.push_back(std::move(*entry));
    });
    error = _all.Error();
    return entries;
}

}  // namespace detail
