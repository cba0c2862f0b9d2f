#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/RunFolder.h"
#include "game/StoreShell.h"

namespace {

const std::string Max = "2147483647", Min = "-2147483648", Blob = "x'0badf00d'";

struct Row {
    std::string key, kind, value;  // value as SQL
};

// Read only by the win screen and reward features, which a run's first 15 s never
// reach: said at most once. Their repairs are tabled in StoredValueTest.
bool ReadLater(const std::string& key) {
    for (const char* later : {"Velkarn_ChoiceArmsLock", "Velkarn_UnlockingArms", "Velkarn_LockArmsSkinId",
                              "RecommendRoleSkinID", "Velkarn_AdsCountDown", "Velkarn_Share"})
        if (key == later) return true;
    return false;
}

// What the store holds after the run, by key: "typeof|value" as the sqlite3 shell shows it.
std::map<std::string, std::string> Stored(const std::string& db) {
    std::string out = db + ".rows.txt";
    std::string command = "sqlite3 -separator '|' '" + db +
                          "' \"SELECT key, typeof(value), value FROM prefs\" > '" + out + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(out);
    std::map<std::string, std::string> rows;
    std::istringstream lines(ReadFile(out));
    for (std::string line; std::getline(lines, line);) {
        size_t bar = line.find('|');
        if (bar != std::string::npos) rows[line.substr(0, bar)] = line.substr(bar + 1);
    }
    return rows;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

struct PlayedRun {
    nlohmann::json start;  // 7 s in: the home screen has come and the bot has started
    std::map<std::string, std::string> stored;
    std::string log;
};

// The real game over a store of `rows` made with the sqlite3 shell, the bot at the controls for 15 s of game
// time.
PlayedRun Play(const RunFolder& folder, const std::vector<Row>& rows) {
    std::string data = folder.path + "/data", db = data + "/progress.db";
    std::filesystem::create_directories(data);
    std::string sql =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value); INSERT INTO prefs VALUES ";
    for (size_t i = 0; i < rows.size(); ++i)
        sql += (i ? ", " : "") + StoreRow(rows[i].key, rows[i].kind, rows[i].value);
    EXPECT_EQ(StoreShell(db, sql + ";"), "");
    std::string launch = "env -u VELKARN_ASSETS timeout 300 '" + std::string(VELKARN_BINARY) +
                         "' --headless --data-dir '" + data + "' ";
    std::ofstream(folder.path + "/play.txt") << "wait 7\ndump " << folder.path << "/start.json\nwait 8\n";
    std::string command = launch + "--autoplay --script '" + folder.path + "/play.txt' --dump '" +
                          folder.path + "/end.json' > '" + folder.path + "/out.txt' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(folder.path + "/out.txt");
    return {nlohmann::json::parse(ReadFile(folder.path + "/start.json"), nullptr, false), Stored(db),
            ReadFile(data + "/game.log")};
}

// The game came up and the bot started a run with `crowd` stickmen, at the moment it
// does from a fresh store (the start-up scene, the loading screen, then the bot's 1 s
// look at the crowd); every tampered key the run read was said once in game.log.
void ExpectStartedAndSaid(const PlayedRun& run, const std::vector<Row>& rows, int crowd) {
    ASSERT_TRUE(run.start.is_object()) << "no dump 7 s in";
    EXPECT_EQ(run.start["scene"], "Main");
    EXPECT_LE(run.start["gameTime"].get<double>(), 7.01);
    EXPECT_EQ(run.start["run"]["IsGamePlay"], true) << "no run started: " << run.start["panels"].dump();
    EXPECT_EQ(run.start["crowd"]["size"], crowd);
    for (const Row& row : rows) {
        size_t said = Count(run.log, "stored value \"" + row.key + "\"");
        bool mostGold = row.key == "Velkarn_Gold" && row.value == Max;  // within range: nothing to say
        if (ReadLater(row.key)) {
            EXPECT_LE(said, 1u) << row.key << '\n' << run.log;
        } else if (!mostGold) {
            EXPECT_EQ(said, 1u) << row.key << '\n' << run.log;
        }
    }
}

}  // namespace

// Every value of the progress stored as another kind. What can be read is played (level
// 3, four ordinary stickmen and one elite); nothing the game could not read is written
// over, and what the player had is still there.
TEST(StoredValueRun, WrongKindsAreReadWhereTheyCanBeAndNeverOverwritten) {
    const std::vector<Row> rows = {
        {"Velkarn_Level", "string", "'3'"},
        {"Velkarn_Gold", "float", "500.0"},
        {"Velkarn_AddRoleLvl", "string", "'4'"},
        {"Velkarn_AddGoldLvl", "float", "10.0"},
        {"Velkarn_AddEliteLvl", "string", "' 3'"},
        {"Velkarn_EliteLvel", "float", "2.0"},
        {"Velkarn_AttackSpeedNum", "string", "'2'"},
        {"Velkarn_AttackNum", "int", Blob},
        {"Velkarn_ChoiceRoleLock", "string", "'2'"},
        {"Velkarn_ChoiceArmsLock", "float", "1.0"},
        {"Velkarn_UnlockingArms", "string", "'25'"},
        {"Velkarn_LockArmsSkinId", "int", "NULL"},
        {"RecommendRoleSkinID", "string", "'x'"},
        {"Velkarn_Sonnd", "string", "'0'"},
        {"Velkarn_Shock", "int", Blob},
        {"Velkarn_AdsCountDown", "int", "20261223"},
        {"Velkarn_Share", "float", "1.0"},
        {"Velkarn_Steered", "string", "'1'"},
        {"Velkarn_RoleSkinIntArray", "string", "'1'"},
        {"Velkarn_ArmsLockIntArray", "int", Blob},
        {"Velkarn_ArmsAdsLockIntArray", "float", "3.0"},
        {"Velkarn_RoleLockFragmentIntArray", "int", "NULL"},
    };
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    PlayedRun run = Play(folder, rows);
    ExpectStartedAndSaid(run, rows, 5);
    EXPECT_EQ(run.start["level"]["number"], 3);
    EXPECT_EQ(run.stored["Velkarn_Level"], "text|3") << "no win yet: the level is as it was";
    EXPECT_GE(std::atoi(run.stored["Velkarn_Gold"].substr(run.stored["Velkarn_Gold"].find('|') + 1).c_str()),
              500);
    for (const char* key : {"Velkarn_AttackNum", "Velkarn_Shock", "Velkarn_ArmsLockIntArray"})
        EXPECT_EQ(run.stored[key], "blob|" + std::string("\x0b\xad\xf0\x0d")) << key;
    EXPECT_EQ(run.stored["Velkarn_RoleLockFragmentIntArray"], "null|")
        << "no default over what was unreadable";
}

// Values far above their tops, and arrays that claim billions of elements: the game caps
// them as it reads (20 ordinary stickmen and 7 elites), and the saturated gold stays.
TEST(StoredValueRun, ValuesAboveTheirRangeAndHugeArrayCountsAreCapped) {
    const std::vector<Row> rows = {
        {"Velkarn_Level", "int", "5000000000"},
        {"Velkarn_Gold", "int", Max},
        {"Velkarn_AddRoleLvl", "int", Max},
        {"Velkarn_AddGoldLvl", "int", "5000000000"},
        {"Velkarn_AddEliteLvl", "int", "10000"},
        {"Velkarn_EliteLvel", "int", "10000"},
        {"Velkarn_AttackSpeedNum", "int", "5000000000"},
        {"Velkarn_AttackNum", "int", "5000000000"},
        {"Velkarn_ChoiceRoleLock", "int", "999"},
        {"Velkarn_ChoiceArmsLock", "int", "999"},
        {"Velkarn_UnlockingArms", "float", "1e9"},
        {"Velkarn_LockArmsSkinId", "int", "999"},
        {"RecommendRoleSkinID", "int", "99"},
        {"Velkarn_Sonnd", "int", "7"},
        {"Velkarn_Shock", "int", "7"},
        {"Velkarn_AdsCountDown", "string", "'" + std::string(200, '9') + "'"},
        {"Velkarn_Share", "int", "5000000000"},
        {"Velkarn_Steered", "int", "5"},
        {"Velkarn_RoleSkinIntArray", "int", Max},
        {"Velkarn_ArmsLockIntArray", "int", "10000000"},
        {"Velkarn_ArmsAdsLockIntArray", "int", Max},
        {"Velkarn_RoleLockFragmentIntArray", "int", "10000000"},
    };
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    PlayedRun run = Play(folder, rows);
    ExpectStartedAndSaid(run, rows, 27);
    int level = run.start["level"]["number"];
    EXPECT_TRUE(level >= 5 && level <= 42) << "past the last level a random one plays: " << level;
    EXPECT_EQ(run.stored["Velkarn_Gold"], "integer|" + Max)
        << "the most gold there is stays: gold earned on top stops there";
}

// Values below their ranges: the game plays level 1 with one stickman and one elite on
// the first skin, muted as a non-zero switch says.
TEST(StoredValueRun, ValuesBelowTheirRangeReadAsTheirLowestSoundValue) {
    const std::vector<Row> rows = {
        {"Velkarn_Level", "int", "-5"},
        {"Velkarn_Gold", "int", Min},
        {"Velkarn_AddRoleLvl", "int", "-1"},
        {"Velkarn_AddGoldLvl", "int", Min},
        {"Velkarn_AddEliteLvl", "int", "-5"},
        {"Velkarn_EliteLvel", "int", "-5"},
        {"Velkarn_AttackSpeedNum", "int", Min},
        {"Velkarn_AttackNum", "int", "-3"},
        {"Velkarn_ChoiceRoleLock", "int", "-1"},
        {"Velkarn_ChoiceArmsLock", "int", "-1"},
        {"Velkarn_UnlockingArms", "float", "-5.0"},
        {"Velkarn_LockArmsSkinId", "int", "-1"},
        {"RecommendRoleSkinID", "int", "-1"},
        {"Velkarn_Sonnd", "int", "-1"},
        {"Velkarn_Shock", "int", "-1"},
        {"Velkarn_AdsCountDown", "string", Blob},
        {"Velkarn_Share", "int", "-1"},
        {"Velkarn_Steered", "int", "-1"},
        {"Velkarn_RoleSkinIntArray", "int", "-5"},
        {"Velkarn_ArmsLockIntArray", "int", Min},
        {"Velkarn_ArmsAdsLockIntArray", "int", "-1"},
        {"Velkarn_RoleLockFragmentIntArray", "int", "-5"},
    };
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    PlayedRun run = Play(folder, rows);
    ExpectStartedAndSaid(run, rows, 1);
    EXPECT_EQ(run.start["level"]["number"], 1);
}
