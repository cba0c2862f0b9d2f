/*
 * Makes the file refuse writes, through a size limit or another connection's lock, and checks that
 * the store holds the changes in memory and writes them later. Each test seeds known rows, blocks
 * the file, changes values, and compares two views: the store's own getters, which must show the
 * changes, and FileRows, which must still show the old rows. Then the block is lifted, and Flush
 * or closing the store must bring the file up to date.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "StoreTempDir.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"

namespace {

// The final check makes sure the seed went to the file before a test blocks it.
void SeedOldValues(Store& store) {
    store.SetInt("Gold", 100);
    store.SetFloat("Volume", 0.5f);
    store.SetString("Skin", "red");
    ASSERT_TRUE(store.Saves());
}

// In key order, to match the ORDER BY in FileRows.
const std::vector<std::string> OldRows = {"Gold|100", "Skin|red", "Volume|0.5"};

// Reads through a separate connection, so it shows what is in the file and not what the store
// holds in memory.
std::vector<std::string> FileRows(const StoreTempDir& dir) {
    return ShellRows(dir.Db(), "SELECT key, value FROM prefs ORDER BY key");
}

int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

// A disk that fills during play: the game goes on with what it set (the player's new
// gold is not taken back), the log says so once, not once per write, and the changes
// reach the file together once it takes writes again.
TEST(Store, WritesTheDiskRefusesAreHeldAndWrittenOnceItTakesThem) {
    StoreTempDir dir;
    auto store = Store::Open(dir.Path());
    SeedOldValues(*store);
    // Order matters: Gold comes first because the log must name the first refused write, and Skin
    // is set and then deleted, so the later delete must win over the held set.
    const std::function<void(Store&)> writes[] = {
        [](Store& s) { s.SetInt("Gold", 999); },       [](Store& s) { s.SetFloat("Volume", 1); },
        [](Store& s) { s.SetString("Skin", "blue"); }, [](Store& s) { s.DeleteKey("Skin"); },
        [](Store& s) { s.SetInt("Level", 3); },
    };
    std::string said;
    {
        LogCapture log;
        {
            // The limit ends with this inner scope, before the log is read and the held state is
            // checked.
            FileSizeLimit full(1);
            for (const auto& write : writes) {
                write(*store);
                EXPECT_FALSE(store->LastWriteFailed()) << "held, not refused";
            }
            EXPECT_FALSE(store->Flush()) << "the disk is still full";
        }
        said = log.Text();
    }
    EXPECT_EQ(LineCount(said), 1) << said;
    EXPECT_NE(said.find("\"Gold\""), std::string::npos) << "names the first write it refused: " << said;
    EXPECT_NE(said.find(dir.Db()), std::string::npos) << said;
    EXPECT_FALSE(store->Saves());
    // Five refused writes and a failed flush count as one stretch.
    EXPECT_EQ(store->Stretches(), 1);
    EXPECT_EQ(store->GetInt("Gold"), 999);
    EXPECT_EQ(store->GetFloat("Volume"), 1.0f);
    EXPECT_FALSE(store->HasKey("Skin"));
    // The game reads rows as they lie; a held change is that row already.
    ASSERT_TRUE(store->Read("Gold").has_value());
    EXPECT_EQ(store->Read("Gold")->ToWhole(), 999);
    EXPECT_TRUE(store->Read("Gold")->Holds(StoreKind::Int));
    EXPECT_EQ(store->Read("Volume")->ToReal(), 1.0);
    EXPECT_FALSE(store->Read("Skin").has_value()) << "a held delete";
    EXPECT_EQ(store->GetInt("Level"), 3);
    // Three seeded keys, less the deleted Skin, plus the new Level.
    EXPECT_EQ(store->Entries().size(), 3u);
    EXPECT_EQ(FileRows(dir), OldRows) << "nothing reached the file";

    LogCapture log;
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(LineCount(log.Text()), 1) << log.Text();
    EXPECT_TRUE(store->Saves());
    // Volume was set to 1 but stays a real in SQLite, so it prints as 1.0.
    EXPECT_EQ(FileRows(dir), (std::vector<std::string>{"Gold|999", "Level|3", "Volume|1.0"}));
    store->SetInt("Gold", 5);
    // No Flush in between; Gold is the first row because it sorts first.
    EXPECT_EQ(FileRows(dir).front(), "Gold|5") << "writes go straight to the file again";
}

TEST(Store, HeldDeleteOfEverythingHidesTheFileUntilWritten) {
    StoreTempDir dir;
    auto store = Store::Open(dir.Path());
    SeedOldValues(*store);
    {
        LogCapture log;
        FileSizeLimit full(1);
        store->DeleteAll();
        store->SetInt("Level", 1);
    }
    EXPECT_FALSE(store->HasKey("Gold"));
    // Stops the test here if the list is empty, since the next line indexes it.
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->Entries()[0].key, "Level");
    EXPECT_EQ(FileRows(dir), OldRows);
    LogCapture log;
    store.reset();  // closing writes what is held
    // The held delete must be applied before the held set; the other way round, Level would be
    // lost too.
    EXPECT_EQ(FileRows(dir), (std::vector<std::string>{"Level|1"}));
}

TEST(Store, WriteBlockedByAnotherWriterIsHeldUntilTheLockGoes) {
    StoreTempDir dir;
    auto store = Store::Open(dir.Path());
    SeedOldValues(*store);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(dir.Db().c_str(), &holder), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, without the holder having to change a row.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::string said;
    {
        LogCapture log;
        store->SetInt("Gold", 999);
        store->SetInt("Gold", 1000);  // held at once: no second wait on the lock
        said = log.Text();
    }
    EXPECT_EQ(LineCount(said), 1) << said;
    EXPECT_NE(said.find("\"Gold\""), std::string::npos) << said;
    EXPECT_NE(said.find("locked"), std::string::npos) << "SQLite's own words: " << said;
    EXPECT_EQ(store->GetInt("Gold"), 1000);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // Releasing the lock writes nothing by itself; the held value waits for the Flush below.
    EXPECT_EQ(FileRows(dir), OldRows);
    LogCapture log;
    EXPECT_TRUE(store->Flush());
    // Only the last value held for a key counts: 1000, not 999.
    EXPECT_EQ(FileRows(dir).front(), "Gold|1000");
}
