#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/RunFolder.h"
#include "platform/store/Store.h"
#include "ui/SaveTips.h"

namespace {

// Rows of `sql` on `db` as the sqlite3 shell prints them.
std::string Shell(const std::string& db, const std::string& sql) {
    std::string command = "sqlite3 '" + db + "' \"" + sql + "\" 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

struct TroubleCase {
    const char* name;
    // Shell lines, run as root of a mount namespace of the run's own with $D the data
    // folder: `shut` makes the folder refuse writes, `lift` takes that away again and
    // `keep` saves what the run left where the test can read it ($K).
    const char* shut;
    const char* lift;
    const char* keep;
};

class SaveTrouble : public ::testing::TestWithParam<TroubleCase> {};

}  // namespace

// The real game on a data folder it cannot write: it starts from the stored level and
// gold, tells the player once on the home screen and once in the log, keeps an upgrade
// bought meanwhile, and writes it while still running once the folder takes writes.
TEST_P(SaveTrouble, TheGamePlaysOnFromTheStoredProgressAndSavesItOnceItCan) {
    const TroubleCase& c = GetParam();
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    std::string data = folder.path + "/data", kept = folder.path + "/kept";
    {
        auto store = Store::Open(data);
        store->SetInt("Velkarn_Level", 7);
        store->SetInt("Velkarn_Gold", 1234);
    }
    std::ofstream(folder.path + "/play.txt") << "wait 6\nclick AddRoleBut\nlog lift the disk\nwait 20\n";
    std::filesystem::create_directory(kept);
    std::string run = std::string(VELKARN_BINARY) + " --headless --lang en --script '" + folder.path +
                      "/play.txt' --dump '" + folder.path + "/dump.json' --data-dir \"$D\"";
    std::string script = std::string("D='") + data + "'; K='" + kept + "'\n" +
                         "mount --make-rprivate / || exit 77\n" + c.shut + " || exit 77\n" + run +
                         " > \"$K/../out.txt\" 2>&1 &\npid=$!\n"
                         "while kill -0 $pid 2>/dev/null && ! grep -q 'lift the disk' \"$K/../out.txt\"; do "
                         "sleep 0.02; done\n" +
                         c.lift + "\nwait $pid; code=$?\n" + c.keep + "\nexit $code\n";
    std::ofstream(folder.path + "/trouble.sh") << script;
    // Root has a mount namespace of its own at once; anyone else is root of a user namespace.
    std::string unshare = geteuid() == 0 ? "unshare -m" : "unshare -rm";
    int status = std::system(("env -u VELKARN_ASSETS timeout 300 " + unshare + " sh '" + folder.path +
                              "/trouble.sh' > /dev/null 2>&1")
                                 .c_str());
    std::string out = ReadFile(folder.path + "/out.txt");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "cannot make the data folder refuse writes here (no mount namespace of our own)";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;

    nlohmann::json d = nlohmann::json::parse(ReadFile(folder.path + "/dump.json"), nullptr, false);
    ASSERT_TRUE(d.is_object()) << out;
    EXPECT_EQ(d["level"]["number"], 7) << "the stored level, not level 1";
    const auto& texts = d["texts"]["ui"];
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1234"), texts.end()) << "the stored gold: " << texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), SaveTips::EnText), texts.end()) << texts;
    EXPECT_EQ(Count(out, "store: cannot write"), 1) << "told once in the log:\n" << out;
    EXPECT_EQ(Count(out, "could not"), 0) << out;
    size_t wrote = out.find("store: wrote the");
    ASSERT_NE(wrote, std::string::npos) << out;
    EXPECT_LT(wrote, out.find("run over")) << "written while the game ran:\n" << out;
    EXPECT_EQ(Shell(kept + "/progress.db",
                    "SELECT key, value FROM prefs WHERE key IN ('Velkarn_Level', 'Velkarn_Gold', "
                    "'Velkarn_AddRoleLvl') ORDER BY key"),
              "Velkarn_AddRoleLvl|2\nVelkarn_Gold|1184\nVelkarn_Level|7\n")
        << "the upgrade bought for 50 gold reached the file";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SaveTrouble,
    ::testing::Values(TroubleCase{"ReadOnlyFolder",
                                  "mount --bind \"$D\" \"$D\" && mount -o remount,ro,bind \"$D\"",
                                  "umount -l \"$D\"", "cp \"$D\"/progress.db* \"$K\"/"},
                      // A small tmpfs holding the store and a file that fills the rest.
                      TroubleCase{"FullDisk",
                                  "mkdir \"$K/../seed\" && cp \"$D\"/* \"$K/../seed\"/ && "
                                  "mount -t tmpfs -o size=1m tmpfs \"$D\" && cp \"$K/../seed\"/* \"$D\"/ && "
                                  "{ dd if=/dev/zero of=\"$D/filler\" bs=4k 2>/dev/null; true; }",
                                  "rm \"$D/filler\"", "cp \"$D\"/progress.db* \"$K\"/"}),
    [](const auto& info) { return std::string(info.param.name); });
