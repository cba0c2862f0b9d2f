#pragma once
#include <sqlite3.h>

#include <string>
#include <string_view>

namespace detail {

// One statement prepared once and reused. Every run ends with a reset, so no read
// stays open between calls (an open read would pin the WAL and stall checkpoints).
class StoreStatement {
public:
    StoreStatement() = default;
    ~StoreStatement();
    StoreStatement(const StoreStatement&) = delete;
    StoreStatement& operator=(const StoreStatement&) = delete;

    // False, with Error() set, when SQLite rejects the text.
    bool Prepare(sqlite3* db, std::string_view sql);

    StoreStatement& Bind(int index, long long value);
    StoreStatement& Bind(int index, double value);
    StoreStatement& Bind(int index, std::string_view text);

    // Runs to completion; false, with Error() and Code() set, when it did not.
    bool Execute();

    // Calls onRow(statement) for every row; false, with Error() set, when stepping failed.
    template <typename OnRow>
    bool ForEachRow(OnRow&& onRow) {
        if (_bindCode != SQLITE_OK) return Finish(_bindCode);
        int code;
        while ((code = sqlite3_step(_statement)) == SQLITE_ROW) onRow(_statement);
        return Finish(code);
    }

    const std::string& Error() const { return _error; }
    int Code() const { return _code; }

private:
    bool Finish(int code);
    void NoteBind(int code);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _statement = nullptr;
    std::string _error;
    int _code = SQLITE_OK;
    int _bindCode = SQLITE_OK;  // a failed bind leaves NULL behind; the run must not go ahead
};

}  // namespace detail
