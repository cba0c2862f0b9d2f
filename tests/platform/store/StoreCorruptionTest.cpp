/*
 * Damages or blocks a store's files on disk, opens the store and checks the log along with what is
 * left in the folder. Broken content has to be moved aside unchanged, its companions under the
 * same suffix, with a working store made in its place. A locked store or an unusable folder has to
 * give a session in memory and leave the disk as it was. Stores are closed before their files are
 * examined or reopened, because closing is when SQLite settles its companion files.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "StoreTempDir.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"
#include "platform/store/detail/StoreQuarantine.h"

namespace {

// Counts newlines, so a result of 1 means one finished log line; text without a final newline
// would not be counted.
int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// sqlite3_open creates a missing file, which is how the cases below get a database the store did
// not make. A failed ASSERT returns from this helper only, and the caller carries on.
void Exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store big enough to span many pages, written and closed the ordinary way.
void MakeRealStore(const StoreTempDir& dir) {
    // The store closes when this function returns, so callers can cut or copy the file straight
    // away.
    auto store = Store::Open(dir.Path());
    for (int i = 0; i < 400; ++i) store->SetString("Key" + std::to_string(i), std::string(100, 'a' + i % 26));
}

// The bytes are the same on every run, so a failure can be repeated. They start 13, 151, while a
// SQLite file has to start with the text "SQLite format 3".
std::string Garbage(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    return bytes;
}

// Every .corrupt- name carries the same suffix as the main file's, and no companion of
// the old file is left beside the fresh one.
void ExpectOneGroup(const StoreTempDir& dir, const std::string& mainAside) {
    // For "progress.db.corrupt-20261223T101500" this leaves ".corrupt-20261223T101500", the ending
    // each companion moved aside must have too.
    std::string suffix = mainAside.substr(std::string("progress.db").size());
    for (const std::string& name : dir.Names("progress.db-")) {
        bool aside = name.find(".corrupt-") != std::string::npos;
        EXPECT_TRUE(aside) << name << " was left beside the fresh store";
        if (aside) {
            EXPECT_EQ(name.substr(name.size() - suffix.size()), suffix) << name;
        }
    }
}

// `make` gets an empty folder and leaves something unusable at dir.Db(). `isFolder` marks the case
// whose content can't be compared as the bytes of one file.
struct BrokenCase {
    const char* name;
    std::function<void(const StoreTempDir&)> make;
    bool isFolder = false;
};

std::vector<BrokenCase> BrokenCases() {
    return {
        {"garbage bytes", [](const StoreTempDir& dir) { dir.Write("progress.db", Garbage(10000)); }},
        {"a truncated store",
         [](const StoreTempDir& dir) {
             MakeRealStore(dir);
             // The header at the start survives, so the file still looks like SQLite and only the
             // lost pages give it away.
             std::filesystem::resize_file(dir.Db(), std::filesystem::file_size(dir.Db()) / 2);
         }},
        {"a store whose prefs table has another shape",
         [](const StoreTempDir& dir) {
             // This is a sound database, so a check of its integrity alone would accept it; only
             // the columns are wrong.
             Exec(dir.Db(),
                  "CREATE TABLE prefs(name TEXT, amount INTEGER); INSERT INTO prefs VALUES('Gold', 3)");
         }},
        {"a database without a prefs table",
         [](const StoreTempDir& dir) { Exec(dir.Db(), "CREATE TABLE scores(value INTEGER)"); }},
        {"a view named prefs",
         [](const StoreTempDir& dir) {
             // Reads from this view would succeed, since its column names fit, but SQLite refuses
             // to write to a plain view.
             Exec(dir.Db(), "CREATE VIEW prefs AS SELECT 'k' AS key, 'int' AS kind, 1 AS value");
         }},
        {"a folder in place of the file",
         [](const StoreTempDir& dir) {
             std::filesystem::create_directory(dir.Db());
             dir.Write("progress.db/inside.txt", "kept");
         },
         true},
    };
}

}  // namespace

TEST(Store, BrokenFileIsMovedAsideAndAFreshStoreMade) {
    for (const BrokenCase& broken : BrokenCases()) {
        SCOPED_TRACE(broken.name);
        StoreTempDir dir;
        broken.make(dir);
        // Read before the store is opened, to compare with the file that was moved aside.
        std::string before = broken.isFolder ? "" : dir.Read("progress.db");
        std::string said;
        {
            LogCapture log;
            auto store = Store::Open(dir.Path());
            said = log.Text();
            EXPECT_EQ(store->Path(), dir.Db()) << "a fresh file, not a memory store";
            store->SetInt("Gold", 7);
            EXPECT_FALSE(store->LastWriteFailed());
        }
        std::vector<std::string> aside = dir.Names("progress.db.corrupt-");
        // Companions are named "progress.db-wal.corrupt-..." and the like, so this pattern counts
        // main files only.
        ASSERT_EQ(aside.size(), 1u) << said;
        ExpectOneGroup(dir, aside[0]);
        EXPECT_EQ(LineCount(said), 1) << said;
        EXPECT_NE(said.find(dir.File(aside[0])), std::string::npos) << "names the old file: " << said;
        // The old file's new name begins with the same path, so the space after it is what proves
        // the fresh file is named as well.
        EXPECT_NE(said.find(dir.Db() + " "), std::string::npos) << "names the new file: " << said;
        if (broken.isFolder)
            EXPECT_EQ(dir.Read(aside[0] + "/inside.txt"), "kept");
        else
            EXPECT_EQ(dir.Read(aside[0]), before) << "moved as it was, not a byte changed";
        LogCapture quiet;
        // Reopening shows that the 7 reached the disk and was not just held by the first session.
        EXPECT_EQ(Store::Open(dir.Path())->GetInt("Gold"), 7);
        EXPECT_EQ(quiet.Text(), "") << "the fresh store opens cleanly";
    }
}

TEST(Store, CompanionFilesMoveAsideWithTheirStore) {
    // SQLite's own recovery runs during the check: a hot -journal (uncommitted pages
    // only) is rolled back or dropped and the -shm index rebuilt; the -wal, which holds
    // committed sets, is moved as it was.
    StoreTempDir dir;
    dir.Write("progress.db", Garbage(5000));
    dir.Write("progress.db-wal", "wal bytes");
    dir.Write("progress.db-shm", "shm bytes");
    dir.Write("progress.db-journal", "journal bytes");
    {
        LogCapture log;
        // The temporary store is destroyed at the end of this statement, so it is closed before
        // the folder is listed.
        Store::Open(dir.Path())->SetInt("Gold", 1);
    }
    std::vector<std::string> aside = dir.Names("progress.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    ExpectOneGroup(dir, aside[0]);
    std::string suffix = aside[0].substr(std::string("progress.db").size());
    EXPECT_EQ(dir.Read("progress.db-wal" + suffix), "wal bytes");
    EXPECT_EQ(Store::Open(dir.Path())->GetInt("Gold"), 1);
}

TEST(Store, CorruptStoreKeepsItsWalAsItWas) {
    // A -wal of committed sets beside a damaged main file may be all that is left of the
    // latest progress: the check must not fold it into the damage or delete it.
    StoreTempDir live;
    MakeRealStore(live);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(live.Db().c_str(), &db), SQLITE_OK);
    // With automatic checkpoints off, the update stays in the -wal and the main file keeps the old
    // value.
    ASSERT_EQ(
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; UPDATE prefs SET value = 'latest' WHERE key = 'Key1'",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    StoreTempDir dir;
    // Both files are copied while the connection is open: closing the last one would fold the -wal
    // into the main file and delete it.
    std::filesystem::copy_file(live.Db(), dir.Db());
    std::filesystem::copy_file(live.Db() + "-wal", dir.Db() + "-wal");
    sqlite3_close(db);
    std::string damaged = dir.Read("progress.db");
    // Overwrites the middle third and keeps the size: of 60000 bytes, 20000 to 39999 change. The
    // header stays intact.
    damaged.replace(damaged.size() / 3, damaged.size() / 3, Garbage(damaged.size() / 3));
    dir.Write("progress.db", damaged);
    std::string wal = dir.Read("progress.db-wal");
    // An empty log would let the comparison below pass without proving anything.
    ASSERT_FALSE(wal.empty());
    {
        LogCapture log;
        Store::Open(dir.Path());
        EXPECT_NE(log.Text().find("corrupt-"), std::string::npos) << log.Text();
    }
    std::vector<std::string> aside = dir.Names("-wal.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(dir.Read(aside[0]), wal);
    EXPECT_EQ(dir.Read(dir.Names("progress.db.corrupt-").at(0)), damaged);
}

TEST(Store, GarbageWalBesideAGoodStoreIsIgnored) {
    // SQLite checksums every WAL frame and drops a log that does not check out, so the
    // store is healthy and nothing needs moving.
    StoreTempDir dir;
    // This store is closed before the garbage is written, so its value is already in the main file
    // and does not depend on a log.
    Store::Open(dir.Path())->SetInt("Gold", 42);
    dir.Write("progress.db-wal", Garbage(8000));
    LogCapture log;
    auto store = Store::Open(dir.Path());
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(store->GetInt("Gold"), 42);
    EXPECT_TRUE(dir.Names(".corrupt-").empty());
}

TEST(Store, EachBreakageGetsItsOwnAsideName) {
    StoreTempDir dir;
    for (const char* bytes : {"first garbage", "second garbage", "third garbage"}) {
        // From the second round on, this overwrites the fresh store that the previous round made.
        dir.Write("progress.db", std::string(bytes) + Garbage(3000));
        LogCapture log;
        Store::Open(dir.Path());
    }
    std::vector<std::string> aside = dir.Names(".corrupt-");
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> starts;
    // Six characters are enough to tell the three apart. They are sorted because the order of the
    // names need not be the order of the breakages.
    for (const std::string& name : aside) starts.push_back(dir.Read(name).substr(0, 6));
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, (std::vector<std::string>{"first ", "second", "third "}))
        << "no breakage overwrote another";
}

TEST(Store, AsideNamesCountUpWhenTaken) {
    using namespace std::chrono;
    StoreTempDir dir;
    // A fixed time gives each move the same stamp, so the names are certain to collide. The
    // counter starts at -2, the first name having none.
    auto when = sys_days(year(2026) / December / 23) + hours(10) + minutes(15);
    EXPECT_EQ(detail::StoreQuarantine::Stamp(when), "20261223T101500");
    std::string error;
    dir.Write("progress.db", "bad");
    EXPECT_EQ(detail::StoreQuarantine::MoveAside(dir.Db(), when, error),
              dir.File("progress.db.corrupt-20261223T101500"));
    dir.Write("progress.db", "bad again");
    EXPECT_EQ(detail::StoreQuarantine::MoveAside(dir.Db(), when, error),
              dir.File("progress.db.corrupt-20261223T101500-2"));
    // Only a stray -shm holds -3, yet the group must share one suffix, so it skips to -4.
    dir.Write("progress.db-shm.corrupt-20261223T101500-3", "stray");
    dir.Write("progress.db", "bad once more");
    dir.Write("progress.db-wal", "log");
    EXPECT_EQ(detail::StoreQuarantine::MoveAside(dir.Db(), when, error),
              dir.File("progress.db.corrupt-20261223T101500-4"));
    EXPECT_EQ(dir.Read("progress.db-wal.corrupt-20261223T101500-4"), "log");
    EXPECT_EQ(dir.Read("progress.db.corrupt-20261223T101500"), "bad") << "earlier names are never reused";
    EXPECT_EQ(dir.Read("progress.db-shm.corrupt-20261223T101500-3"), "stray");
}

TEST(Store, UnusableFolderGivesAMemoryStoreAndTouchesNothing) {
    StoreTempDir dir;
    // A plain file in the folder's place stops root too, which permission bits would not.
    dir.Write("occupied", "a file where the data folder should be");
    LogCapture log;
    auto store = Store::Open(dir.File("occupied"));
    std::string said = log.Text();
    EXPECT_EQ(LineCount(said), 1) << said;
    EXPECT_NE(said.find("memory"), std::string::npos) << said;
    EXPECT_FALSE(store->Saves());
    store->SetInt("Gold", 3);
    EXPECT_EQ(store->GetInt("Gold"), 3);
    EXPECT_FALSE(store->Flush());
    // Capturing starts before the reset because the message is written while the store is being
    // destroyed.
    LogCapture closing;
    store.reset();
    EXPECT_NE(closing.Text().find("are lost"), std::string::npos) << "what was never saved is told at close";
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"occupied"}));
    EXPECT_EQ(dir.Read("occupied"), "a file where the data folder should be");
}

TEST(Store, StoreLockedByAnotherProcessIsLeftUntouched) {
    // Busy is not broken: moving a healthy store aside would lose the player's progress.
    StoreTempDir dir;
    Store::Open(dir.Path())->SetInt("Gold", 99);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(dir.Db().c_str(), &holder), SQLITE_OK);
    // A second connection plays the other process. In WAL mode BEGIN EXCLUSIVE alone still lets
    // readers in; the exclusive locking mode shuts them out.
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        LogCapture log;
        auto store = Store::Open(dir.Path());
        std::string said = log.Text();
        EXPECT_EQ(LineCount(said), 1) << said;
        EXPECT_NE(said.find("untouched"), std::string::npos) << said;
        EXPECT_EQ(store->Path(), "") << "the session carries on in memory";
        // What the session plays was never read from the file, so it never goes there.
        store->SetInt("Gold", 0);
        sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
        EXPECT_FALSE(store->Flush());
    }
    // In this locking mode the lock outlasts COMMIT and goes only with the connection, so the
    // close has to come before the last open.
    sqlite3_close(holder);
    EXPECT_TRUE(dir.Names(".corrupt-").empty());
    // 99 rather than 0 shows that the memory session's value never reached the file.
    EXPECT_EQ(Store::Open(dir.Path())->GetInt("Gold"), 99);
}
