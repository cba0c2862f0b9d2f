#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "OwnMounts.h"
#include "StoreTempDir.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"

namespace {

int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::vector<std::string> FileRows(const StoreTempDir& dir) {
    return ShellRows(dir.Db(), "SELECT key, value FROM prefs ORDER BY key");
}

void SeedProgress(const StoreTempDir& dir, int gold = 1234) {
    auto store = Store::Open(dir.Path());
    store->SetInt("Level", 7);
    store->SetInt("Gold", gold);
    store->SetString("Skin", "red");
}

// What a game does with a store it cannot write: reads the stored progress, changes it,
// and is told once. Returns the log text of the open and the changes.
std::string PlayOn(Store& store) {
    EXPECT_EQ(store.GetInt("Level"), 7);
    EXPECT_EQ(store.GetInt("Gold"), 1234);
    EXPECT_FALSE(store.Saves());
    EXPECT_EQ(store.Stretches(), 1);
    LogCapture log;
    store.SetInt("Gold", 1500);
    store.SetInt("Level", 8);
    store.DeleteKey("Skin");
    EXPECT_EQ(store.GetInt("Gold"), 1500);
    EXPECT_FALSE(store.HasKey("Skin"));
    EXPECT_FALSE(store.LastWriteFailed());
    EXPECT_FALSE(store.Flush()) << "the file still takes no writes";
    EXPECT_EQ(log.Text(), "") << "already told when it opened";
    return log.Text();
}

const std::vector<std::string> SeededRows = {"Gold|1234", "Level|7", "Skin|red"};
const std::vector<std::string> PlayedRows = {"Gold|1500", "Level|8"};

}  // namespace

TEST(Store, ZeroByteFileIsAFreshStore) {
    // What a kill right after SQLite made the file leaves: its own empty database.
    StoreTempDir dir;
    dir.Write("progress.db", "");
    {
        LogCapture log;
        auto store = Store::Open(dir.Path());
        EXPECT_EQ(log.Text(), "");
        EXPECT_TRUE(store->Saves());
        store->SetInt("Gold", 3);
    }
    EXPECT_TRUE(dir.Names(".corrupt-").empty());
    EXPECT_EQ(FileRows(dir), (std::vector<std::string>{"Gold|3"}));
}

// A full disk at start: the file opens read-only, the game plays from it, and what it
// changes is written when the disk takes writes again.
TEST(Store, FullDiskAtStartPlaysFromTheStoredProgressAndWritesItLater) {
    StoreTempDir dir;
    SeedProgress(dir);
    std::unique_ptr<Store> store;
    {
        LogCapture log;
        FileSizeLimit full(1);
        store = Store::Open(dir.Path());
        std::string said = log.Text();
        EXPECT_EQ(LineCount(said), 1) << said;
        EXPECT_NE(said.find(dir.Db()), std::string::npos) << said;
        EXPECT_NE(said.find("kept in memory"), std::string::npos) << said;
        PlayOn(*store);
    }
    EXPECT_EQ(store->Path(), dir.Db());
    EXPECT_EQ(FileRows(dir), SeededRows) << "nothing written while the disk was full";
    LogCapture log;
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(LineCount(log.Text()), 1) << log.Text();
    EXPECT_TRUE(store->Saves());
    EXPECT_EQ(FileRows(dir), PlayedRows);
}

TEST(Store, FullDiskBeforeTheFirstSaveKeepsTheNewGameForLater) {
    for (bool zeroByteFile : {false, true}) {
        SCOPED_TRACE(zeroByteFile ? "a zero-byte file" : "no file");
        StoreTempDir dir;
        if (zeroByteFile) dir.Write("progress.db", "");
        std::unique_ptr<Store> store;
        {
            LogCapture log;
            FileSizeLimit full(1);
            store = Store::Open(dir.Path());
            EXPECT_EQ(LineCount(log.Text()), 1) << log.Text();
            store->SetInt("Level", 1);
        }
        EXPECT_EQ(store->GetInt("Level"), 1);
        LogCapture log;
        EXPECT_TRUE(store->Flush());
        EXPECT_EQ(FileRows(dir), (std::vector<std::string>{"Level|1"}));
    }
}

struct ReadOnlyCase {
    const char* name;
    bool killedWithWal;  // the last game was killed: its -wal and -shm are still there
    bool fileOnly;       // only progress.db is read-only, the folder is not
};

class StoreReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

// Root ignores permission bits, so a read-only bind mount (in a mount namespace of the
// test's own) stands in for the player's read-only folder or file.
TEST_P(StoreReadOnly, PlaysFromTheStoredProgressAndWritesItOnceWritable) {
    const ReadOnlyCase& c = GetParam();
    StoreTempDir dir;
    SeedProgress(dir, c.killedWithWal ? 1000 : 1234);
    sqlite3* killed = nullptr;
    if (c.killedWithWal) {
        // A connection that never checkpoints holds the latest gold in the -wal only.
        ASSERT_EQ(sqlite3_open(dir.Db().c_str(), &killed), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(
                      killed, "PRAGMA wal_autocheckpoint=0; UPDATE prefs SET value = 1234 WHERE key = 'Gold'",
                      nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    std::string shut = c.fileOnly ? dir.Db() : dir.Path();
    std::string skipped = WithOwnMounts([&] {
        ReadOnlyMount(shut);
        std::unique_ptr<Store> store;
        {
            LogCapture log;
            store = Store::Open(dir.Path());
            std::string said = log.Text();
            EXPECT_EQ(LineCount(said), 1) << said;
            EXPECT_NE(said.find("kept in memory"), std::string::npos) << said;
        }
        PlayOn(*store);
        Unmount(shut);
        LogCapture log;
        EXPECT_TRUE(store->Flush()) << log.Text();
    });
    if (killed) sqlite3_close(killed);
    if (!skipped.empty()) GTEST_SKIP() << skipped;
    EXPECT_EQ(FileRows(dir), PlayedRows);
    EXPECT_TRUE(dir.Names(".corrupt-").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreReadOnly,
                         ::testing::Values(ReadOnlyCase{"Folder", false, false},
                                           ReadOnlyCase{"FolderAfterAKill", true, false},
                                           ReadOnlyCase{"File", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });
