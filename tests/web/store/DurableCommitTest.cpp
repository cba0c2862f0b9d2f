#include <emscripten/emscripten.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/store/Store.h"

namespace {

// How many times the store asked for its files to be saved (to the page's IndexedDB;
// node has none, so nothing is saved here beyond asking).
int Syncs() {
    return EM_ASM_INT({ return Module.velkarnStore ? Module.velkarnStore.asked : 0; });
}

std::string JournalMode(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
    std::string mode = sqlite3_step(statement) == SQLITE_ROW
                           ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                           : "";
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return mode;
}

}  // namespace

// Every write the file takes asks for the store's files to be saved, and so does the
// opening that made the file; reads ask nothing. The page's SQLite has no WAL: the store keeps its
// rollback journal, and what it wrote reads back after closing.
TEST(DurableCommit, EveryCommitSavesTheDataFolder) {
    const std::string folder = "/store-test";
    std::filesystem::create_directories(folder);
    int before = Syncs();
    {
        std::unique_ptr<Store> store = Store::Open(folder);
        ASSERT_TRUE(store);
        EXPECT_EQ(Syncs(), before + 1) << "the opening made the file";
        store->SetInt("Velkarn_Level", 2);
        store->SetFloat("Velkarn_Speed", 1.5f);
        store->SetString("Velkarn_Name", "跑者");
        EXPECT_EQ(Syncs(), before + 4);
        EXPECT_EQ(store->GetInt("Velkarn_Level"), 2);
        EXPECT_EQ(Syncs(), before + 4) << "a read saves nothing";
        store->DeleteKey("Velkarn_Speed");
        EXPECT_EQ(Syncs(), before + 5);
        EXPECT_TRUE(store->Saves());
    }
    EXPECT_EQ(JournalMode(folder + "/progress.db"), "delete");
    EXPECT_FALSE(std::filesystem::exists(folder + "/progress.db-wal"));
    std::unique_ptr<Store> again = Store::Open(folder);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetInt("Velkarn_Level"), 2);
    EXPECT_EQ(again->GetString("Velkarn_Name"), "跑者");
    EXPECT_FALSE(again->HasKey("Velkarn_Speed"));
}
