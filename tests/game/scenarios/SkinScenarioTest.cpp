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
