#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/StoreShell.h"
#include "game/scenarios/ScenarioRun.h"

namespace {

// The stored int array under `key` as the sqlite3 shell reads the file: the count under
// key + "IntArray", then element i under key + "IntArray" + i.
std::vector<int> ShellArray(const std::string& db, const std::string& key) {
    std::string count = StoreQuery(db, "SELECT value FROM prefs WHERE key = '" + key + "IntArray';");
    std::vector<int> values(size_t(std::stoi(count.empty() ? "0" : count)));
    for (size_t i = 0; i < values.size(); ++i) {
        std::string element = StoreQuery(
            db, "SELECT value FROM prefs WHERE key = '" + key + "IntArray" + std::to_string(i) + "';");
        values[i] = std::stoi(element.empty() ? "0" : element);
    }
    return values;
}

int ShellInt(const std::string& db, const std::string& key) {
    std::string value = StoreQuery(db, "SELECT value FROM prefs WHERE key = '" + key + "' AND kind = 'int';");
    return std::stoi(value.empty() ? "0" : value);
}

std::vector<int> Ints(const nlohmann::json& list) {
    return list.is_array() ? list.get<std::vector<int>>() : std::vector<int>{};
}

}  // namespace

// The real game, headless: the skin screen opened by click, skin 2's third fragment by a
// watched video, a draw for 300 of 400 gold, skin 2 chosen again. The dumps along the way
// and progress.db, read back by the sqlite3 shell, tell the same story in the stored
// encodings (an int array is its count and one row an element).
TEST(SkinScenario, AFragmentADrawAndAChoiceAreStoredAsTheDumpSaysThem) {
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    nlohmann::json end = RunScenario(folder, "skins.txt", "", "--host success");
    ASSERT_TRUE(end.is_object()) << "no dump";

    nlohmann::json owned = ScriptDump(folder, "fragment.json")["skins"];
    ASSERT_TRUE(owned.is_object());
    EXPECT_EQ(owned["character"], 2) << "the third fragment chooses the skin";
    EXPECT_EQ(Ints(owned["fragments"]), (std::vector<int>{0, 0, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Ints(owned["charactersOwned"]), (std::vector<int>{0, 2}));
    EXPECT_TRUE(Lists(ScriptDump(folder, "fragment.json")["panels"], "Exhibition")) << "the preview";

    nlohmann::json spinning = ScriptDump(folder, "spinning.json")["skins"]["draw"];
    ASSERT_TRUE(spinning.is_object());
    EXPECT_EQ(spinning["running"], true);
    int prize = spinning["prize"].get<int>();
    EXPECT_GE(prize, 1);
    std::vector<int> pool = Ints(spinning["pool"]);
    EXPECT_EQ(pool.size(), 7u) << "skin 2 owned by fragments stays in the pool";

    nlohmann::json skins = end["skins"];
    EXPECT_EQ(skins["character"], 2);
    EXPECT_EQ(Ints(skins["charactersWon"]), (std::vector<int>{0, prize}));
    EXPECT_EQ(skins["draw"]["running"], false);
    EXPECT_EQ(Ints(skins["draw"]["pool"]).size(), 6u);

    const std::string db = folder.path + "/data/progress.db";
    EXPECT_EQ(ShellInt(db, "Velkarn_Gold"), 100);
    EXPECT_EQ(ShellInt(db, "Velkarn_ChoiceRoleLock"), skins["character"].get<int>());
    EXPECT_EQ(ShellArray(db, "Velkarn_RoleSkin"), Ints(skins["charactersWon"]));
    EXPECT_EQ(ShellArray(db, "Velkarn_RoleLockFragment"), Ints(skins["fragments"]));
    EXPECT_EQ(ShellArray(db, "Velkarn_ArmsAdsLock"), Ints(skins["weaponsUnlocked"]));
    EXPECT_EQ(ShellInt(db, "Velkarn_ChoiceArmsLock"), skins["weapon"].get<int>());
    EXPECT_EQ(StoredInt(end, "Velkarn_Gold"), 100) << "the dump's own store section agrees";
}

// A store a damaged phone or a hand left: a chosen skin past the last one, won skins with a
// repeat and an unknown id, three fragment counts (one too high). The screen opens on it; each reads as the
// nearest sound value with one line in the log, the crowd wears skin 7, and a fragment stores all eight
// counts.
TEST(SkinScenario, ADamagedStoreOpensTheScreenOnSoundValues) {
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string before =
        "store int Velkarn_ChoiceRoleLock 9\n"
        "store int Velkarn_RoleSkinIntArray 3\nstore int Velkarn_RoleSkinIntArray0 3\n"
        "store int Velkarn_RoleSkinIntArray1 3\nstore int Velkarn_RoleSkinIntArray2 12\n"
        "store int Velkarn_RoleLockFragmentIntArray 3\nstore int Velkarn_RoleLockFragmentIntArray0 1\n"
        "store int Velkarn_RoleLockFragmentIntArray1 2\nstore int Velkarn_RoleLockFragmentIntArray2 9\n";
    const std::string after = "dump opened.json\nclick RoleAds1\nwait 1\n";
    nlohmann::json end = RunScenario(folder, "skins_open.txt", before, "--host success", after);
    ASSERT_TRUE(end.is_object()) << "no dump";
    nlohmann::json opened = ScriptDump(folder, "opened.json")["skins"];
    ASSERT_TRUE(opened.is_object());
    EXPECT_EQ(opened["character"], 7);
    EXPECT_EQ(Ints(opened["charactersWon"]), (std::vector<int>{3}));
    EXPECT_EQ(Ints(opened["fragments"]), (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Ints(opened["draw"]["pool"]), (std::vector<int>{0, 1, 2, 4, 5, 6, 7})) << "only skin 3 was won";
    EXPECT_EQ(Ints(end["skins"]["fragments"]), (std::vector<int>{1, 3, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(end["skins"]["character"], 1) << "the third fragment chooses skin 1";
    const std::string db = folder.path + "/data/progress.db";
    EXPECT_EQ(ShellArray(db, "Velkarn_RoleLockFragment"), (std::vector<int>{1, 3, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ShellArray(db, "Velkarn_RoleSkin"), (std::vector<int>{3, 3, 12}))
        << "reading wrote nothing back";
    std::string log = ReadFile(folder.path + "/data/game.log");
    for (const char* key :
         {"\"Velkarn_ChoiceRoleLock\"", "\"Velkarn_RoleSkin\"", "\"Velkarn_RoleLockFragment\""}) {
        size_t first = log.find(key);
        ASSERT_NE(first, std::string::npos) << key;
        EXPECT_EQ(log.find(key, first + 1), std::string::npos) << key << " said twice";
    }
}
