/*
 * Makes writes fail in two ways, by a file size limit and by a lock held on another connection,
 * and checks that the store reports each failure and changes nothing. Each test seeds three known
 * values, provokes the failures while capturing the log, then compares the values both in the open
 * store and through a fresh one. The size limit applies to the whole process, so it is kept to the
 * narrowest scope and lifted before results are judged.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <functional>
#include <string>
#include <vector>

#include "StoreTempDir.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"

namespace {

// While alive, the kernel refuses to write any file past `bytes`, as a full disk
// would (root included); the signal that would kill the process is ignored, so the
// write just fails.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, so no write can meet the limit while the
    // signal is still deadly. Only the soft limit is lowered; an unprivileged process could not
    // raise the hard one again.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_old);
        rlimit limited = _old;
        limited.rlim_cur = bytes;
        _oldHandler = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The reverse order: the limit goes back up first, then the old signal handling returns.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_old);
        signal(SIGXFSZ, _oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _old{};
    sighandler_t _oldHandler = SIG_DFL;
};

// The ASSERT leaves only this helper; the calling test carries on after a failure.
void SeedOldValues(Store& store) {
    store.SetInt("Gold", 100);
    store.SetFloat("Volume", 0.5f);
    store.SetString("Skin", "red");
    ASSERT_FALSE(store.LastWriteFailed());
}

void ExpectOldValues(const Store& store) {
    EXPECT_EQ(store.GetInt("Gold"), 100);
    EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(store.GetString("Skin"), "red");
    EXPECT_EQ(store.Entries().size(), 3u);
}

// A change to attempt, paired with the text that its log line has to contain.
struct Write {
    const char* named;  // what the log line must name
    std::function<void(Store&)> run;
};

}  // namespace

TEST(Store, WritesTheDiskRefusesAreLoggedAndKeepOldValues) {
    StoreTempDir dir;
    auto store = Store::Open(dir.Path());
    SeedOldValues(*store);
    const Write writes[] = {
        {"\"Gold\"", [](Store& s) { s.SetInt("Gold", 999); }},
        {"\"Volume\"", [](Store& s) { s.SetFloat("Volume", 1); }},
        {"\"Skin\"", [](Store& s) { s.SetString("Skin", "blue"); }},
        {"\"Skin\"", [](Store& s) { s.DeleteKey("Skin"); }},
        {"every key", [](Store& s) { s.DeleteAll(); }},
        {"\"New\"", [](Store& s) { s.SetInt("New", 1); }},
    };
    std::vector<bool> flagged;
    std::string said;
    {
        LogCapture log;
        {
            // With one byte allowed, the database and its log file cannot take a page, while reads
            // still work. Outcomes are only collected in this block, since test output redirected
            // to a file would run into the limit as well.
            FileSizeLimit full(1);
            for (const Write& write : writes) {
                write.run(*store);
                // Read after each write, because the flag describes the latest one.
                flagged.push_back(store->LastWriteFailed());
            }
        }
        said = log.Text();
    }
    std::vector<std::string> lines;
    // Splits at newlines and drops a tail without one. "a\nb\n" gives "a" from 0 to 1, then "b"
    // from 2 to 3, and the search from 4 ends the loop.
    for (size_t start = 0, end; (end = said.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(said.substr(start, end - start));
    ASSERT_EQ(lines.size(), std::size(writes)) << "one line per refused write:\n" << said;
    for (size_t i = 0; i < std::size(writes); ++i) {
        EXPECT_TRUE(flagged[i]) << "write " << i;
        EXPECT_NE(lines[i].find(writes[i].named), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find(dir.Db()), std::string::npos) << lines[i];
    }
    ExpectOldValues(*store);
    EXPECT_FALSE(store->HasKey("New"));
    // A fresh connection reads what is really on disk, not what the first store may remember.
    ExpectOldValues(*Store::Open(dir.Path()));

    store->SetInt("Gold", 5);
    EXPECT_FALSE(store->LastWriteFailed()) << "the store works again once the disk takes writes";
    EXPECT_EQ(Store::Open(dir.Path())->GetInt("Gold"), 5);
}

TEST(Store, WriteBlockedByAnotherWriterIsLoggedAndKeepsTheOldValue) {
    StoreTempDir dir;
    auto store = Store::Open(dir.Path());
    SeedOldValues(*store);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(dir.Db().c_str(), &holder), SQLITE_OK);
    // Takes the write lock at once without changing anything. In WAL mode readers are not blocked
    // by it, so the old values can be checked below while the lock is still held.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::string said;
    {
        LogCapture log;
        store->SetInt("Gold", 999);
        said = log.Text();
    }
    EXPECT_TRUE(store->LastWriteFailed());
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("\"Gold\""), std::string::npos) << said;
    EXPECT_NE(said.find("locked"), std::string::npos) << "SQLite's own words: " << said;
    ExpectOldValues(*store);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    ExpectOldValues(*Store::Open(dir.Path()));
}
