/*
 * Turns fuzz input into rows of a prefs table, written with SQLite directly, then opens the same
 * file as a Store and asks for each row under several types. The input is consumed in one pass: a
 * row takes the bytes that pick its kind, then those that pick its value, so one reader passes
 * from the row loop to both binders. Kind and value are drawn independently, so a row marked "int"
 * may hold a blob.
 */
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "FuzzTarget.h"
#include "platform/store/Store.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Kinds[] = {"int", "float", "string"};

// Reads the input front to back; past its end every read is empty or zero.
class InputReader {
public:
    InputReader(const uint8_t* data, size_t size) : _data(data), _size(size) {}
    bool Done() const { return _at >= _size; }
    uint8_t Byte() { return Done() ? 0 : _data[_at++]; }
    std::string_view Bytes(size_t wanted) {
        // Fewer bytes than asked come back near the end: with 3 left and 8 wanted, the view has 3
        // and the position stops at the size. The view points into the input and owns nothing.
        size_t taken = std::min(wanted, _size - std::min(_at, _size));
        std::string_view bytes(reinterpret_cast<const char*>(_data) + _at, taken);
        _at += taken;
        return bytes;
    }
    template <typename Number>
    Number Read() {
        // Zeroed first because a short read overwrites just the leading bytes; the others stay 0.
        Number value{};
        std::string_view bytes = Bytes(sizeof value);
        std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

private:
    const uint8_t* _data;
    size_t _size;
    size_t _at = 0;
};

// One row as another program, an old version or a hand edit may have left it: any kind
// text, and a value of any storage class.
void BindValue(sqlite3_stmt* insert, InputReader& input) {
    switch (input.Byte() % 5) {
        case 0: sqlite3_bind_int64(insert, 3, input.Read<sqlite3_int64>()); break;
        case 1: sqlite3_bind_double(insert, 3, input.Read<double>()); break;
        case 2: {
            std::string_view text = input.Bytes(input.Byte() % 32);
            sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case 3: {
            std::string_view blob = input.Bytes(input.Byte() % 32);
            sqlite3_bind_blob(insert, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
            break;
        }
        default: sqlite3_bind_null(insert, 3); break;
    }
}

void BindKind(sqlite3_stmt* insert, InputReader& input) {
    uint8_t choice = input.Byte();
    // Remainders 0 to 2 pick a known kind; 3 takes up to 7 raw input bytes as the kind.
    if (choice % 4 < 3) {
        sqlite3_bind_text(insert, 2, Kinds[choice % 4], -1, SQLITE_STATIC);
        return;
    }
    std::string_view kind = input.Bytes(input.Byte() % 8);
    sqlite3_bind_text(insert, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_TRANSIENT);
}

// Up to 8 rows keyed "0".."7", written with SQLite itself into a well-formed store file.
int WriteRows(const std::string& file, InputReader& input) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) __builtin_trap();
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert,
                       nullptr);
    int rows = 0;
    // A row begun on the last byte is still completed with zeros: a final byte of 1 gives kind
    // "float" and the integer value 0.
    for (; rows < 8 && !input.Done(); ++rows) {
        std::string key = std::to_string(rows);
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        BindKind(insert, input);
        BindValue(insert, input);
        if (sqlite3_step(insert) != SQLITE_DONE) __builtin_trap();
        sqlite3_reset(insert);
    }
    // The statement goes first, since sqlite3_close refuses a connection that still has one open.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return rows;
}

}  // namespace

// Reads every row back through the store, as each kind and as the dump lists them.
VELKARN_FUZZ_TARGET(StoreValues) {
    static const FuzzFolder scratch("velkarn-fuzz-store");
    const std::string& folder = scratch.Path();
    // The folder outlives a single input, so the last database must go before CREATE TABLE, along
    // with side files SQLite could otherwise apply to the new one.
    for (const char* companion : {"", "-wal", "-shm", "-journal"})
        fs::remove(folder + "/progress.db" + companion);
    InputReader input(data, size);
    int rows = WriteRows(folder + "/progress.db", input);
    auto store = Store::Open(folder);
    for (int row = 0; row < rows; ++row) {
        std::string key = std::to_string(row);
        store->GetInt(key, 7);
        store->GetFloat(key, 7);
        store->GetString(key, "seven");
        store->HasKey(key);
    }
    store->Entries();
    return 0;
}
