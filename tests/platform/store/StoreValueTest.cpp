/*
 * Checks how a stored row reads as a whole number, a real or a text, and how it is described in
 * words. The main test lets Store create the table, inserts the rows of Cases through plain
 * SQLite, and reads them back through a fresh Store. That way it covers rows whose kind and stored
 * type disagree, which the typed setters are not used to make.
 */
#include "platform/store/StoreValue.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

#include "StoreTempDir.h"
#include "platform/store/Store.h"

namespace {

// One row to insert and the result expected of each reading; nullopt means the value has no such
// reading.
struct Case {
    const char* key;
    const char* kind;
    const char* value;  // SQL
    std::optional<long long> whole;
    std::optional<double> real;
    std::optional<std::string> text;
    // The kind to ask Holds about; `held` is the answer expected.
    StoreKind holds;
    bool held;
    const char* described;
};

// Whole readings cut toward zero (-7.9 gives -7) and stop at LLONG_MAX (1e300). Holds is stricter
// than the readings: "realText" reads as 7.5 but does not hold a String, because its kind says
// int. "infinity" is the reverse: it holds a Float yet has no numeric reading.
const Case Cases[] = {
    {"int", "int", "7", 7, 7.0, "7", StoreKind::Int, true, "int 7"},
    {"wide", "int", "5000000000", 5000000000LL, 5e9, "5000000000", StoreKind::Int, true, "int 5000000000"},
    {"wholeFloat", "float", "7.0", 7, 7.0, "7", StoreKind::Float, true, "float 7"},
    {"float", "float", "-7.9", -7, -7.9, "-7.9", StoreKind::Float, true, "float -7.9"},
    {"hugeFloat", "float", "1e300", LLONG_MAX, 1e300, "1e+300", StoreKind::Int, false, "float 1e+300"},
    {"infinity", "float", "9e999", std::nullopt, std::nullopt, "inf", StoreKind::Float, true, "float inf"},
    {"digits", "string", "' +12 '", 12, 12.0, " +12 ", StoreKind::Int, false, "text \" +12 \""},
    {"realText", "int", "'7.5'", 7, 7.5, "7.5", StoreKind::String, false, "text \"7.5\""},
    {"longDigits", "string", "'99999999999999999999'", LLONG_MAX, 1e20, "99999999999999999999",
     StoreKind::String, true, "text \"99999999999999999999\""},
    {"word", "string", "'seven'", std::nullopt, std::nullopt, "seven", StoreKind::String, true,
     "text \"seven\""},
    {"nanText", "string", "'nan'", std::nullopt, std::nullopt, "nan", StoreKind::String, true,
     "text \"nan\""},
    {"empty", "string", "''", std::nullopt, std::nullopt, "", StoreKind::String, true, "text \"\""},
    {"null", "int", "NULL", std::nullopt, std::nullopt, std::nullopt, StoreKind::Int, false, "NULL"},
    {"blob", "int", "x'0700'", std::nullopt, std::nullopt, std::nullopt, StoreKind::Int, false,
     "blob of 2 bytes"},
    {"oddKind", "bool", "1", 1, 1.0, "1", StoreKind::Int, false, "int 1"},
};

}  // namespace

// What a hand in the sqlite3 shell can leave under a key, read as each kind the game asks for.
TEST(StoreValue, EveryStoredValueReadsAsEachKindWhereItCan) {
    StoreTempDir dir;
    // Opened and closed at once, to create the prefs table the INSERT needs.
    Store::Open(dir.Path());
    std::string sql = "INSERT INTO prefs VALUES ";
    // Only the first element has the address of the array, so only it goes without a leading
    // comma. The value is spliced in unquoted because it is SQL already, such as NULL or x'0700'.
    for (const Case& c : Cases)
        sql += std::string(&c == Cases ? "" : ", ") + "('" + c.key + "', '" + c.kind + "', " + c.value + ")";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.Db().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    auto store = Store::Open(dir.Path());
    // A missing key gives no value at all, unlike the "null" row, whose key exists and must give a
    // StoreValue.
    EXPECT_FALSE(store->Read("absent"));
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.key);
        std::optional<StoreValue> value = store->Read(c.key);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->kind, c.kind);
        EXPECT_EQ(value->ToWhole(), c.whole);
        EXPECT_EQ(value->ToReal(), c.real);
        EXPECT_EQ(value->ToText(), c.text);
        EXPECT_EQ(value->Holds(c.holds), c.held);
        EXPECT_EQ(value->Describe(), c.described);
    }
}

TEST(StoreValue, LongTextsAreCutInLogLines) {
    StoreValue value;
    value.type = StoreValue::Type::Text;
    value.bytes = std::string(100, 'x');
    // The limit counts the text alone: of 100 characters 40 stay, and the dots and quotes come on
    // top.
    EXPECT_EQ(value.Describe(), "text \"" + std::string(40, 'x') + "...\"");
}
