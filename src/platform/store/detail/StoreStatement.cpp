#include "platform/store/detail/StoreStatement.h"

namespace detail {

StoreStatement::~StoreStatement() {
    sqlite3_finalize(_statement);
}

bool StoreStatement::Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_finalize(_statement);
    _statement = nullptr;
    _db = db;
    _code = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                               &_statement, nullptr);
    _error = _code == SQLITE_OK ? "" : sqlite3_errmsg(db);
    return _code == SQLITE_OK;
}

StoreStatement& StoreStatement::Bind(int index, long long value) {
    NoteBind(sqlite3_bind_int64(_statement, index, value));
    return *this;
}

StoreStatement& StoreStatement::Bind(int index, double value) {
    NoteBind(sqlite3_bind_double(_statement, index, value));
    return *this;
}

StoreStatement& StoreStatement::Bind(int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL, not "".
    const char* data = text.data() ? text.data() : "";
    // Transient: SQLite copies the text, so the caller's view may end before the step.
    NoteBind(sqlite3_bind_text64(_statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

void StoreStatement::NoteBind(int code) {
    if (_bindCode == SQLITE_OK) _bindCode = code;
}

bool StoreStatement::Execute() {
    return ForEachRow([](sqlite3_stmt*) {});
}

bool StoreStatement::Finish(int code) {
    bool bindFailed = _bindCode != SQLITE_OK;
    _code = code == SQLITE_DONE ? SQLITE_OK : code;
    // The message belongs to the failed call; read it before the reset can replace it.
    _error = _code == SQLITE_OK ? "" : bindFailed ? sqlite3_errstr(code) : sqlite3_errmsg(_db);
    _bindCode = SQLITE_OK;
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
    return _code == SQLITE_OK;
}

}  // namespace detail
