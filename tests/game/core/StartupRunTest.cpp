/*
 * Runs the built game as a separate headless process and judges it by what it leaves behind: exit
 * status, output, a JSON dump and the stored progress. Each run gets a fresh folder for its data,
 * so it counts as a first launch. One test checks the home screen and the first-launch defaults in
 * two languages; the other gives the game a broken Main scene and expects a failing exit that
 * names it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/RunFolder.h"
#include "platform/store/Store.h"

namespace {

// Single quotes keep spaces and shell signs in a path literal; the text itself must hold no single
// quote.
std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TEST(StartupRun, AFreshLaunchReachesTheHomeScreenOfLevelOneWithTheDefaultsStored) {
    struct Case {
        const char* lang;
        int chinese;
    };
    for (const Case c : {Case{"en", 0}, Case{"zh", 1}}) {
        RunFolder folder;
        ASSERT_FALSE(folder.path.empty());
        std::string data = folder.path + "/data";
        std::string dumpFile = folder.path + "/dump.json";
        // env -u drops an assets folder set in the caller's environment, and timeout turns a hang
        // into a non-zero status after 120 seconds.
        std::string command = "env -u VELKARN_ASSETS timeout 120 " + Quoted(VELKARN_BINARY) +
                              " --headless --seconds 4 --lang " + c.lang + " --dump " + Quoted(dumpFile) +
                              " --data-dir " + Quoted(data) + " > " + Quoted(folder.path + "/out.txt") +
                              " 2>&1";
        int status = std::system(command.c_str());
        std::string said = ReadFile(folder.path + "/out.txt");
        ASSERT_EQ(status, 0) << said;

        // With exceptions off, bad JSON gives a discarded value instead of a throw, so the check
        // below can print what the game said.
        nlohmann::json dump = nlohmann::json::parse(ReadFile(dumpFile), nullptr, false);
        ASSERT_TRUE(dump.is_object()) << "the dump is not a JSON object\n" << said;
        EXPECT_EQ(dump["scene"], "Main") << said;
        ASSERT_TRUE(dump["panels"].is_array()) << said;
        std::vector<std::string> panels = dump["panels"].get<std::vector<std::string>>();
        EXPECT_TRUE(Contains(panels, "MainPanel")) << dump["panels"];
        EXPECT_FALSE(Contains(panels, "FailPanel")) << dump["panels"];
        EXPECT_FALSE(Contains(panels, "BattlePanel")) << dump["panels"];
        EXPECT_EQ(dump["level"]["number"], 1);
        EXPECT_EQ(dump["level"]["loaded"], true) << said;
        EXPECT_EQ(dump["run"]["IsGamePlay"], false);
        EXPECT_EQ(dump["crowd"]["size"].is_number(), true);
        EXPECT_EQ(dump["isChineseVersionID"], c.chinese) << "--lang " << c.lang;

        // std::system has waited for the game to end, so the store is read after its last write.
        std::unique_ptr<Store> store = Store::Open(data);
        struct Stored {
            const char* key;
            int value;
        };
        // An IntArray key holds the array's length, and the key with an index added holds one
        // element: Velkarn_ArmsLockIntArray is 3 and Velkarn_ArmsLockIntArray2, its last element,
        // is 2.
        const Stored defaults[] = {
            {"Velkarn_Level", 1},
            {"Velkarn_AddRoleLvl", 1},
            {"Velkarn_AddGoldLvl", 5},
            {"Velkarn_AddEliteLvl", 1},
            {"Velkarn_EliteLvel", 2},
            {"Velkarn_AttackSpeedNum", 1},
            {"Velkarn_AttackNum", 1},
            {"Velkarn_RoleLockFragmentIntArray", 8},
            {"Velkarn_ArmsLockIntArray", 3},
            {"Velkarn_ArmsLockIntArray2", 2},
            {"Velkarn_ArmsAdsLockIntArray", 3},
            {"Velkarn_ArmsAdsLockIntArray2", 2},
        };
        for (const Stored& d : defaults) {
            EXPECT_TRUE(store->HasKey(d.key)) << d.key;
            EXPECT_EQ(store->GetInt(d.key), d.value) << d.key;
        }
    }
}

// The start-up scene hands over to Main; a Main that cannot be built must not leave the game
// standing in the start-up scene with a clean exit.
TEST(StartupRun, AMainSceneThatCannotBeBuiltEndsTheRunWithExit1NamingIt) {
    namespace fs = std::filesystem;
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    // The real assets, linked entry by entry, but for a Main scene with a field of the wrong kind.
    fs::path real = fs::path(VELKARN_SOURCE_DIR) / "assets";
    fs::path assets = fs::path(folder.path) / "assets";
    // Scenes has to be a real folder: through a link to it, the Main.json written below would
    // replace the one in the source tree.
    fs::create_directories(assets / "Scenes");
    for (const fs::directory_entry& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "Scenes")
            fs::create_symlink(entry.path(), assets / entry.path().filename());
    for (const fs::directory_entry& entry : fs::directory_iterator(real / "Scenes"))
        if (entry.path().filename() != "Main.json")
            fs::create_symlink(entry.path(), assets / "Scenes" / entry.path().filename());
    // Well-formed JSON whose object name is a number, so the scene parses and fails while it is
    // being built.
    std::ofstream(assets / "Scenes" / "Main.json") << R"({"name": "Main", "objects": [{"name": 7}]})";

    std::string out = folder.path + "/out.txt";
    std::string command = "VELKARN_ASSETS=" + Quoted(assets.string()) + " timeout 120 " +
                          Quoted(VELKARN_BINARY) + " --headless --seconds 10 --data-dir " +
                          Quoted(folder.path + "/data") + " > /dev/null 2> " + Quoted(out);
    int status = std::system(command.c_str());
    std::string said = ReadFile(out);
    ASSERT_TRUE(WIFEXITED(status)) << said;
    // A game that ran its 10 seconds out would exit with 0 and one stopped by timeout with 124, so
    // 1 stands apart from both.
    EXPECT_EQ(WEXITSTATUS(status), 1) << said;
    EXPECT_NE(said.find("velkarn: the scene Main could not be built: "), std::string::npos) << said;
    EXPECT_NE(said.find("Main.json: objects[0].name: expected a string, got 7"), std::string::npos) << said;
}
