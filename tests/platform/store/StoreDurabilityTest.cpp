/*
 * Checks what reaches the SQLite file and when: the table's layout, whether a second connection
 * sees each set at once, and whether reported sets outlive SIGKILL. In the kill test a forked
 * child writes without end and sends the index of each finished set down a pipe. The parent
 * listens, kills the child, drains the pipe, then reopens the store and compares. Key and value
 * both follow from the index and the round's base, so the index alone is enough to check a set.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "StoreTempDir.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"

TEST(Store, FileReadsPlainlyInTheSqliteShell) {
    StoreTempDir dir;
    {
        auto store = Store::Open(dir.Path());
        store->SetInt("Gold", 120);
        store->SetFloat("Volume", 0.75f);
        store->SetString("Skin", "蓝色");
    }
    EXPECT_EQ(ShellRows(dir.Db(), "SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"Gold|int|integer|120", "Skin|string|text|蓝色",
                                        "Volume|float|real|0.75"}));
    // The empty type means `value` is declared without one, so SQLite keeps integer, real and text
    // as they were given.
    EXPECT_EQ(ShellRows(dir.Db(), "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')"),
              (std::vector<std::string>{"key|TEXT|0|1", "kind|TEXT|1|0", "value||0|0"}));
    EXPECT_EQ(ShellRows(dir.Db(), "PRAGMA journal_mode"), (std::vector<std::string>{"wal"}));
}

TEST(Store, EverySetIsCommittedBeforeItReturns) {
    // A second connection sees each set at once: nothing waits in an open transaction.
    StoreTempDir dir;
    auto writer = Store::Open(dir.Path());
    auto reader = Store::Open(dir.Path());
    for (int i = 1; i <= 3; ++i) {
        writer->SetInt("Level", i);
        EXPECT_EQ(reader->GetInt("Level"), i);
    }
    writer->DeleteKey("Level");
    EXPECT_FALSE(reader->HasKey("Level"));
}

namespace {

std::string CountKey(int i) {
    return std::string("n").append(std::to_string(i));
}

// The child: set after set, telling the parent each one that returned.
[[noreturn]] void WriteUntilKilled(const std::string& dataDir, int base, int out) {
    auto store = Store::Open(dataDir);
    for (int i = 0;; ++i) {
        // Both sets return before the index is sent. With base 2000000, i = 5 stores 2000005 under
        // "n5" and "Progress", then reports 5.
        store->SetInt(CountKey(i), base + i);
        store->SetInt("Progress", base + i);
        // _exit skips the exit handlers and stream flushes inherited from the test process.
        if (store->LastWriteFailed()) _exit(3);
        // An int is far below PIPE_BUF, so the pipe takes it whole and a kill cannot leave half a
        // number.
        if (write(out, &i, sizeof i) != sizeof i) _exit(4);
    }
}

// Every number the child reported, reading for at most `budget` or `enough` numbers.
std::vector<int> Listen(int in, std::chrono::milliseconds budget, size_t enough) {
    std::vector<int> heard;
    auto until = std::chrono::steady_clock::now() + budget;
    while (heard.size() < enough) {
        // Worked out anew on each pass, so the budget bounds the whole listening time and not each
        // wait.
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd ready{in, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
        int i;
        if (read(in, &i, sizeof i) != sizeof i) break;
        heard.push_back(i);
    }
    return heard;
}

// Reads to end of file, which comes only when no write end is open: the parent must have closed
// its copy and the child must be dead, or this blocks.
void Drain(int in, std::vector<int>& heard) {
    int i;
    while (read(in, &i, sizeof i) == sizeof i) heard.push_back(i);
}

}  // namespace

TEST(Store, AcknowledgedSetsSurviveAKilledProcess) {
    StoreTempDir dir;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The rounds share one file and reuse keys, so each has its own range: a stale "n5" from
        // round 1 holds 1000005 and cannot pass for 2000005.
        int base = round * 1000000;
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            WriteUntilKilled(dir.Path(), base, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::vector<int> heard = Listen(pipeEnds[0], std::chrono::milliseconds(300), 3000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        Drain(pipeEnds[0], heard);  // told before the kill, read after it
        close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, exit code " << WEXITSTATUS(status);
        ASSERT_FALSE(heard.empty()) << "the writer acknowledged nothing";

        LogCapture log;
        auto store = Store::Open(dir.Path());
        EXPECT_EQ(log.Text(), "") << "a killed writer must not leave a store that needs rescuing";
        int lost = 0;
        for (int i : heard) lost += store->GetInt(CountKey(i)) != base + i;
        EXPECT_EQ(lost, 0) << "of " << heard.size() << " acknowledged sets";
        // May be ahead of the last report: a child killed between setting "Progress" and writing
        // to the pipe leaves it one higher.
        EXPECT_GE(store->GetInt("Progress"), base + heard.back());
    }
}
