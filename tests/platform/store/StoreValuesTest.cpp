/*
 * Pins what callers may rely on when they read and write values: kinds are kept apart, absent or
 * mismatched entries give the caller's default, and changes are still there after reopening. Most
 * of the checks go through small Value records, which Set writes with the setter for their kind
 * and ExpectReads reads back through all three getters. Other tests write rows with raw SQL,
 * follow the current-store pointer through closing, and open a store with no folder. Each test
 * that needs files has its own temporary folder, so no rows pass between tests.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "StoreTempDir.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"

namespace {

// Defaults no case stores, so a wrong-kind read cannot pass by luck.
constexpr int NoInt = -424242;
constexpr float NoFloat = -4242.5f;
const std::string NoString = "<no string>";

// One key with the value expected under it. Only the field that matches the kind counts; the
// helpers below fill the others with 0 or an empty string.
struct Value {
    std::string key;
    StoreKind kind;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

Value Int(std::string key, int value) {
    return {std::move(key), StoreKind::Int, value, 0, ""};
}
Value Float(std::string key, float value) {
    return {std::move(key), StoreKind::Float, 0, value, ""};
}
Value Text(std::string key, std::string value) {
    return {std::move(key), StoreKind::String, 0, 0, std::move(value)};
}

// Serves as both key and value. Pasted into a statement instead of bound, it would close the quote
// and drop the table.
const std::string Injection = "'); DROP TABLE prefs; --";

// Edge cases for each kind. Zero and the empty string must not be taken for missing, the int
// limits and the subnormal float must not be rounded or clamped, and the long text takes 100003
// bytes in UTF-8, as its last character needs three. The keys are all different, so the number of
// values is also the number of rows expected.
std::vector<Value> Values() {
    return {
        Int("Gold", 0),
        Int("Debt", -1),
        Int("Most", INT_MAX),
        Int("Least", INT_MIN),
        Float("Speed", 0.1f),
        Float("Tiny", -3.5e-7f),
        Float("Subnormal", std::numeric_limits<float>::denorm_min()),
        Float("Largest", FLT_MAX),
        Float("Unbounded", -std::numeric_limits<float>::infinity()),
        Text("Empty", ""),
        Text("Name", "Player One"),
        Text("皮肤_已解锁", "红色的龙,金色的剑"),
        Text("it's \"quoted\"", "say \"hi\" and 'bye'"),
        Text(Injection, Injection),
        Int(Injection + "2", 7),
        Text("Lines", "one\ntwo\tthree\r\n"),
        Text("Long", std::string(100000, 'x') + "末"),
    };
}

// Asks for the key as all three kinds; the two that do not match must give the default. For Gold =
// 0 that means 0 from GetInt, -4242.5 from GetFloat and "<no string>" from GetString.
void ExpectReads(const Store& store, const Value& v) {
    SCOPED_TRACE("key " + v.key);
    EXPECT_TRUE(store.HasKey(v.key));
    int asInt = store.GetInt(v.key, NoInt);
    float asFloat = store.GetFloat(v.key, NoFloat);
    std::string asString = store.GetString(v.key, NoString);
    EXPECT_EQ(asInt, v.kind == StoreKind::Int ? v.intValue : NoInt);
    if (v.kind == StoreKind::Float)
        EXPECT_EQ(asFloat, v.floatValue) << "floats come back bit for bit";
    else
        EXPECT_EQ(asFloat, NoFloat);
    EXPECT_EQ(asString, v.kind == StoreKind::String ? v.stringValue : NoString);
}

void Set(Store& store, const Value& v) {
    switch (v.kind) {
        case StoreKind::Int: store.SetInt(v.key, v.intValue); break;
        case StoreKind::Float: store.SetFloat(v.key, v.floatValue); break;
        case StoreKind::String: store.SetString(v.key, v.stringValue); break;
    }
}

}  // namespace

TEST(Store, ValuesRoundTripByKindAndSurviveReopening) {
    StoreTempDir dir;
    {
        auto store = Store::Open(dir.Path());
        ASSERT_EQ(store->Path(), dir.Db());
        for (const Value& v : Values()) {
            Set(*store, v);
            EXPECT_FALSE(store->LastWriteFailed()) << v.key;
        }
        // A second pass once everything is written, so a set that damaged an earlier row is
        // noticed.
        for (const Value& v : Values()) ExpectReads(*store, v);
        EXPECT_EQ(store->Entries().size(), Values().size()) << "the SQL-ish key must not have hurt the table";
    }
    // The first store closed at the end of the block, so these values can only come from the file.
    auto reopened = Store::Open(dir.Path());
    for (const Value& v : Values()) ExpectReads(*reopened, v);
}

TEST(Store, AbsentKeysReadTheDefault) {
    StoreTempDir dir;
    auto store = Store::Open(dir.Path());
    store->SetInt("Gold", 5);
    // Near misses of "Gold": other case, a trailing space, the empty key and an unrelated one.
    // Keys are compared exactly, without folding or trimming.
    for (std::string key : {"gold", "Gold ", "", "金"}) {
        SCOPED_TRACE("key '" + key + "'");
        EXPECT_FALSE(store->HasKey(key));
        EXPECT_EQ(store->GetInt(key, 17), 17);
        // With no default given, the getters fall back to 0 and to the empty string.
        EXPECT_EQ(store->GetInt(key), 0);
        EXPECT_EQ(store->GetFloat(key, 2.5f), 2.5f);
        EXPECT_EQ(store->GetString(key, "none"), "none");
        EXPECT_EQ(store->GetString(key), "");
    }
}

TEST(Store, OverwritingAKeyMayChangeItsKind) {
    StoreTempDir dir;
    auto store = Store::Open(dir.Path());
    // Goes int, string, float, int on a single key. ExpectReads also confirms after each step that
    // the previous kind no longer answers.
    const Value steps[] = {Int("Skin", 3), Text("Skin", "blue"), Float("Skin", 1.5f), Int("Skin", -8)};
    for (const Value& step : steps) {
        Set(*store, step);
        ExpectReads(*store, step);
        ASSERT_EQ(store->Entries().size(), 1u) << "one key, one row";
        EXPECT_EQ(store->Entries()[0].kind, step.kind);
    }
}

TEST(Store, EmptyViewsAreEmptyTextNotMissing) {
    // A default-made string_view has a null pointer; stored as NULL it would read back
    // as the default and the key would look present but empty-handed.
    StoreTempDir dir;
    auto store = Store::Open(dir.Path());
    // The key is a null view too, and must land on the same row as the key "".
    store->SetString(std::string_view(), std::string_view());
    EXPECT_TRUE(store->HasKey(""));
    EXPECT_EQ(store->GetString("", "default"), "");
}

TEST(Store, DeletingRemovesOnlyWhatWasAskedAndIsCommitted) {
    StoreTempDir dir;
    {
        auto store = Store::Open(dir.Path());
        store->SetInt("Gold", 10);
        store->SetString("Skin", "red");
        store->SetFloat("Volume", 0.5f);
        store->DeleteKey("Skin");
        store->DeleteKey("NeverSet");
        EXPECT_FALSE(store->LastWriteFailed()) << "deleting an absent key is not a failure";
        EXPECT_FALSE(store->HasKey("Skin"));
        EXPECT_EQ(store->GetString("Skin", "gone"), "gone");
        EXPECT_EQ(store->GetInt("Gold"), 10);
        EXPECT_EQ(store->GetFloat("Volume"), 0.5f);
    }
    {
        // Reopening shows that the deletion was committed: Gold and Volume remain, hence two
        // entries.
        auto store = Store::Open(dir.Path());
        EXPECT_FALSE(store->HasKey("Skin"));
        EXPECT_EQ(store->Entries().size(), 2u);
        store->DeleteAll();
        EXPECT_TRUE(store->Entries().empty());
    }
    // A third opening does the same for DeleteAll. The unnamed store lives until the end of this
    // statement, long enough for the entries to be checked.
    EXPECT_TRUE(Store::Open(dir.Path())->Entries().empty());
}

TEST(Store, EntriesAreSortedByKeyAndRenderTheirValue) {
    StoreTempDir dir;
    auto store = Store::Open(dir.Path());
    store->SetString("金币", "多");
    store->SetFloat("b", 0.1f);
    store->SetInt("a", -12);
    store->SetString("B", "upper");
    // Written as 金币, b, a, B, so a listing in insertion order would fail. In UTF-8 the first bytes
    // are 0x42 for B, 0x61 for a, 0x62 for b and 0xE9 for 金.
    auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 4u);
    // Byte order: upper case before lower case, CJK after ASCII.
    EXPECT_EQ(entries[0].key, "B");
    EXPECT_EQ(entries[1].key, "a");
    EXPECT_EQ(entries[2].key, "b");
    EXPECT_EQ(entries[3].key, "金币");
    EXPECT_EQ(entries[0].kind, StoreKind::String);
    EXPECT_EQ(entries[0].text, "upper");
    EXPECT_EQ(entries[1].kind, StoreKind::Int);
    EXPECT_EQ(entries[1].text, "-12");
    EXPECT_EQ(entries[1].intValue, -12);
    EXPECT_EQ(entries[2].kind, StoreKind::Float);
    EXPECT_EQ(entries[2].text, "0.1") << "the shortest text that reads back as the same float";
    // Compared as a float, because 0.1f widened to double is not the same number as the double
    // 0.1.
    EXPECT_EQ(static_cast<float>(entries[2].floatValue), 0.1f);
    EXPECT_EQ(entries[3].text, "多");
}

TEST(Store, NaNIsRefusedAndTheOldValueStays) {
    StoreTempDir dir;
    auto store = Store::Open(dir.Path());
    store->SetFloat("Speed", 2.5f);
    {
        LogCapture log;
        // SQLite turns a bound NaN into NULL, so letting it through would replace 2.5 with a row
        // that holds no number. The refusal has to name the key and count as a failed write.
        store->SetFloat("Speed", std::nanf(""));
        std::string text = log.Text();
        EXPECT_NE(text.find("\"Speed\""), std::string::npos) << text;
        EXPECT_NE(text.find("NaN"), std::string::npos) << text;
    }
    EXPECT_TRUE(store->LastWriteFailed());
    EXPECT_EQ(store->GetFloat("Speed"), 2.5f);
    store->SetFloat("Speed", 3.0f);
    EXPECT_FALSE(store->LastWriteFailed()) << "a write that commits clears the flag";
}

TEST(Store, RowsWhoseValueDoesNotMatchTheirKindReadAsDefault) {
    // What a hand edit in the sqlite3 shell can leave behind.
    StoreTempDir dir;
    // Opening creates the file and the table; the temporary store closes at the end of this
    // statement, before the raw connection adds its rows.
    Store::Open(dir.Path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.Db().c_str(), &db), SQLITE_OK);
    // The values are in column order: key, kind, value. The value column is untyped, so '12' stays
    // text and 3.5 stays real under the kind "int". 5000000000 is a proper SQLite integer but lies
    // beyond INT_MAX, 2147483647.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES('textInt', 'int', '12'), ('realInt', 'int', 3.5),"
                           "('wideInt', 'int', 5000000000), ('nullString', 'string', NULL),"
                           "('oddKind', 'bool', 1), ('wholeFloat', 'float', 3)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto store = Store::Open(dir.Path());
    for (const char* key : {"textInt", "realInt", "wideInt", "oddKind"})
        EXPECT_EQ(store->GetInt(key, -1), -1) << key;
    EXPECT_EQ(store->GetString("nullString", "dflt"), "dflt");
    EXPECT_EQ(store->GetString("textInt", "dflt"), "dflt") << "kind decides, not the storage class";
    EXPECT_EQ(store->GetFloat("wholeFloat"), 3.0f) << "a whole number typed into the shell is still a float";
    // HasKey looks for the key alone, so a row that no getter accepts still counts as present.
    EXPECT_TRUE(store->HasKey("oddKind"));
    std::vector<std::string> listed;
    for (const StoreEntry& entry : store->Entries()) listed.push_back(entry.key);
    // wideInt is listed although GetInt refuses it: its storage class fits its kind, and only the
    // narrowing to int fails. wholeFloat sorts first because "h" comes before "i".
    EXPECT_EQ(listed, (std::vector<std::string>{"wholeFloat", "wideInt"}))
        << "rows of an unknown kind or with a value of another type are not listed";
}

TEST(Store, CurrentIsClearedWhenItsStoreCloses) {
    StoreTempDir dir;
    // Current is process-wide, so this also requires that no earlier test left a store set.
    EXPECT_EQ(Store::Current(), nullptr);
    auto first = Store::Open(dir.Path());
    Store::SetCurrent(first.get());
    EXPECT_EQ(Store::Current(), first.get());
    {
        auto other = Store::Open(dir.Path());
        // Closing must clear the pointer only if it refers to the store being closed; clearing it
        // regardless would take the first store away from its users.
        other.reset();
        EXPECT_EQ(Store::Current(), first.get()) << "closing another store leaves the current one";
    }
    first.reset();
    EXPECT_EQ(Store::Current(), nullptr) << "the game's accessors must not reach a closed store";
}

TEST(Store, EmptyDataFolderGivesAWorkingMemoryStore) {
    LogCapture log;
    auto store = Store::Open("");
    EXPECT_NE(log.Text().find("memory"), std::string::npos);
    EXPECT_EQ(store->Path(), "");
    store->SetString("k", "v");
    EXPECT_FALSE(store->LastWriteFailed());
    EXPECT_EQ(store->GetString("k"), "v");
}
