/*
 * Checks how the game reads stored progress that is damaged or out of range. Rows are written
 * straight into the database with the sqlite3 shell, past the store's own setters, which is how a
 * value can disagree with its kind column. The PlayeData getters are then called on them, and the
 * log and the raw rows are compared: a getter gives a usable value, a repair is said once and the
 * row is left alone. The last test adds the first-launch defaults and a real write, to show when a
 * damaged row is replaced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameManger.h"
#include "core/StoredValue.h"
#include "game/GameFixture.h"
#include "game/StoreShell.h"
#include "platform/log/Log.h"

namespace {

using Read = std::function<std::string()>;

// Writes a list in the form the tables use, {0,1,2}, with no comma before the first element; an
// empty list gives {}.
std::string Text(const std::vector<int>& values) {
    std::string text = "{";
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text + "}";
}

// The two overloads differ in the getter's return type, so numbers and lists both turn into text
// and fit the same column of a table.
Read Of(int (*get)()) {
    return [get] { return std::to_string(get()); };
}
Read Of(std::vector<int> (*get)()) {
    return [get] { return Text(get()); };
}

struct Tampered {
    std::string key;    // the row tampered with
    std::string kind;   // its kind column
    std::string value;  // its value, as SQL
    Read read;
    std::string reads;  // what the getter gives
    bool repaired;      // a log line names the key
};

// Every value of the player's progress, each with values of another kind and values
// outside what the game can live with, as a hand or a damaged phone leaves them.
std::vector<Tampered> Cases() {
    // 5000000000 does not fit in 32 bits, while max and min are the limits of a 32-bit int: the
    // first has to be cut down, but max can be a valid value, as it is for the level.
    const std::string blob = "x'00ff10'", huge = "5000000000", max = "2147483647", min = "-2147483648";
    const std::string longText = "'" + std::string(100, '7') + "'";
    auto unlocking = [] { return Log::Str(PlayeData::GetUnlockingArms()); };
    // The added quotes make an empty date visible as "" in a failure.
    auto date = [] { return "\"" + PlayeData::GetAdsCountDown() + "\""; };
    // Three kinds of repair show here. A number stored as another kind is converted, and logged
    // even if the result is in range: ' 4 ' reads 4 and 123.9 reads 123. A number out of range
    // goes to the nearest end: Velkarn_AddRoleLvl 10000 reads 20 and -3 reads 1. A value that is
    // no number falls back to a default that depends on the key: 1 for Velkarn_Level, 5 for
    // Velkarn_AddGoldLvl. Velkarn_Shock is a switch, so -1 reads 1. The last row has an element
    // but no count, so its 999 has no effect and nothing is logged.
    return {
        {"Velkarn_Level", "string", "'7'", Of(PlayeData::GetLevel), "7", true},
        {"Velkarn_Level", "float", "7.0", Of(PlayeData::GetLevel), "7", true},
        {"Velkarn_Level", "int", "NULL", Of(PlayeData::GetLevel), "1", true},
        {"Velkarn_Level", "int", blob, Of(PlayeData::GetLevel), "1", true},
        {"Velkarn_Level", "int", "-5", Of(PlayeData::GetLevel), "1", true},
        {"Velkarn_Level", "int", max, Of(PlayeData::GetLevel), max, false},
        {"Velkarn_Level", "int", huge, Of(PlayeData::GetLevel), max, true},
        {"Velkarn_Gold", "float", "123.9", Of(PlayeData::GetGold), "123", true},
        {"Velkarn_Gold", "int", "-100", Of(PlayeData::GetGold), "0", true},
        {"Velkarn_Gold", "string", "'" + huge + "'", Of(PlayeData::GetGold), max, true},
        {"Velkarn_AddRoleLvl", "string", "'12'", Of(PlayeData::GetAddRoleLvl), "12", true},
        {"Velkarn_AddRoleLvl", "int", "10000", Of(PlayeData::GetAddRoleLvl), "20", true},
        {"Velkarn_AddRoleLvl", "int", max, Of(PlayeData::GetAddRoleLvl), "20", true},
        {"Velkarn_AddRoleLvl", "int", "-3", Of(PlayeData::GetAddRoleLvl), "1", true},
        {"Velkarn_AddGoldLvl", "string", "'x'", Of(PlayeData::GetAddGoldLvl), "5", true},
        {"Velkarn_AddGoldLvl", "int", min, Of(PlayeData::GetAddGoldLvl), "0", true},
        {"Velkarn_AddGoldLvl", "int", max, Of(PlayeData::GetAddGoldLvl), max, false},
        {"Velkarn_AddEliteLvl", "float", "3.0", Of(PlayeData::GetAddEliteLvl), "3", true},
        {"Velkarn_AddEliteLvl", "int", max, Of(PlayeData::GetAddEliteLvl), "20", true},
        {"Velkarn_EliteLvel", "int", "NULL", Of(PlayeData::GetEliteLvel), "2", true},
        {"Velkarn_EliteLvel", "int", "99", Of(PlayeData::GetEliteLvel), "20", true},
        {"Velkarn_AttackSpeedNum", "string", "' 4 '", Of(PlayeData::GetAttackSpeedNum), "4", true},
        {"Velkarn_AttackSpeedNum", "int", min, Of(PlayeData::GetAttackSpeedNum), "1", true},
        {"Velkarn_AttackNum", "int", blob, Of(PlayeData::GetAttackNum), "1", true},
        {"Velkarn_AttackNum", "int", "0", Of(PlayeData::GetAttackNum), "1", true},
        {"Velkarn_ChoiceRoleLock", "string", "'3'", Of(PlayeData::GetChoiceRoleLock), "3", true},
        {"Velkarn_ChoiceRoleLock", "int", "999", Of(PlayeData::GetChoiceRoleLock), "7", true},
        {"Velkarn_ChoiceRoleLock", "int", "-1", Of(PlayeData::GetChoiceRoleLock), "0", true},
        {"Velkarn_ChoiceArmsLock", "float", "2.0", Of(PlayeData::GetChoicePullLabelLock), "2", true},
        {"Velkarn_ChoiceArmsLock", "int", "999", Of(PlayeData::GetChoicePullLabelLock), "7", true},
        {"Velkarn_LockArmsSkinId", "int", "9", Of(PlayeData::GetLockSkinId), "7", true},
        {"Velkarn_LockArmsSkinId", "int", "NULL", Of(PlayeData::GetLockSkinId), "0", true},
        {"Velkarn_LockArmsSkinId", "int", "-4", Of(PlayeData::GetLockSkinId), "0", true},
        {"RecommendRoleSkinID", "string", "'two'", Of(PlayeData::GetRecommendRoleSkinID), "0", true},
        {"RecommendRoleSkinID", "int", "77", Of(PlayeData::GetRecommendRoleSkinID), "5", true},
        {"Velkarn_Sonnd", "string", "'1'", Of(PlayeData::GetSonnd), "1", true},
        {"Velkarn_Sonnd", "int", "5", Of(PlayeData::GetSonnd), "1", true},
        {"Velkarn_Shock", "int", blob, Of(PlayeData::GetShock), "0", true},
        {"Velkarn_Shock", "int", "-1", Of(PlayeData::GetShock), "1", true},
        {"Velkarn_Share", "float", "2.5", Of(PlayeData::GetShare), "2", true},
        {"Velkarn_Share", "int", "-7", Of(PlayeData::GetShare), "0", true},
        {"Velkarn_Steered", "int", "9", Of(PlayeData::GetSteered), "1", true},
        {"Velkarn_UnlockingArms", "string", "'25.5'", unlocking, "25.5", true},
        {"Velkarn_UnlockingArms", "int", "40", unlocking, "40", true},
        {"Velkarn_UnlockingArms", "float", blob, unlocking, "0", true},
        {"Velkarn_UnlockingArms", "float", "1e9", unlocking, "100", true},
        {"Velkarn_UnlockingArms", "float", "-3", unlocking, "0", true},
        {"Velkarn_AdsCountDown", "int", "20261223", date, "\"20261223\"", true},
        {"Velkarn_AdsCountDown", "string", blob, date, "\"\"", true},
        {"Velkarn_AdsCountDown", "string", longText, date, "\"\"", true},
        {"Velkarn_RoleSkinIntArray", "int", max, Of(PlayeData::GetRoleLock), "{0}", true},
        {"Velkarn_RoleSkinIntArray", "string", "'2'", Of(PlayeData::GetRoleLock), "{0}", true},
        {"Velkarn_RoleLockFragmentIntArray", "int", "-5", Of(PlayeData::GetRoleLockFragment), "{0}", true},
        {"Velkarn_RoleLockFragmentIntArray", "int", "NULL", Of(PlayeData::GetRoleLockFragment),
         "{0,0,0,0,0,0,0,0}", true},
        {"Velkarn_ArmsLockIntArray", "int", blob, Of(PlayeData::GetArmsLock), "{0,1,2}", true},
        {"Velkarn_ArmsLockIntArray", "int", "10000000", Of(PlayeData::GetArmsLock), "{0,0,0,0,0,0,0,0,0,0}",
         true},
        {"Velkarn_ArmsAdsLockIntArray", "float", "1.0", Of(PlayeData::GetArmsAdsLock), "{0}", true},
        {"Velkarn_ArmsAdsLockIntArray0", "int", "999", Of(PlayeData::GetArmsAdsLock), "{0}", false},
    };
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

using StoredValues = GameFixture;

// A tampered value reads as the nearest sound one, with one line naming the key, however
// often it is read, and stays in the store as it was: the game writes only new progress.
TEST_F(StoredValues, EachTamperedKeyReadsSoundSaysSoOnceAndStaysStored) {
    const std::string db = store->Path();
    for (const Tampered& c : Cases()) {
        SCOPED_TRACE(c.key + " = " + c.kind + " " + c.value);
        // Leaves the row under test as the only one. Velkarn_Level comes up in several cases and
        // must be reported in each that needs a repair, so what was said of a key must not outlast
        // its row.
        store->DeleteAll();
        ASSERT_EQ(StoreShell(db, "INSERT INTO prefs VALUES " + StoreRow(c.key, c.kind, c.value) + ";"), "");
        // Store::Read gives the raw row without the repairs the getters make; taken before the
        // getter runs, it is the copy to compare with afterwards.
        std::optional<StoreValue> before = store->Read(c.key);
        ASSERT_TRUE(before);
        LogCapture log;
        EXPECT_EQ(c.read(), c.reads);
        EXPECT_EQ(c.read(), c.reads) << "a second read";
        std::string said = log.Text();
        // The closing quote is part of the search, so Velkarn_ArmsLockIntArray is not counted
        // where the log names Velkarn_ArmsLockIntArray0.
        EXPECT_EQ(Count(said, "\"" + c.key + "\""), c.repaired ? 1u : 0u) << said;
        std::optional<StoreValue> after = store->Read(c.key);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->Describe(), before->Describe()) << "reading wrote over the stored value";
    }
}

// An array element out of range is brought in like any value; one that is no number reads 0.
TEST_F(StoredValues, ArrayElementsAreBroughtIntoTheirRange) {
    ASSERT_EQ(StoreShell(store->Path(), "INSERT INTO prefs VALUES " +
                                            StoreRow("Velkarn_ArmsLockIntArray", "int", "4") + ", " +
                                            StoreRow("Velkarn_ArmsLockIntArray0", "int", "999") + ", " +
                                            StoreRow("Velkarn_ArmsLockIntArray1", "string", "'5'") + ", " +
                                            StoreRow("Velkarn_ArmsLockIntArray2", "int", "x'01'") + ", " +
                                            StoreRow("Velkarn_ArmsLockIntArray3", "int", "-2") + ";"),
              "");
    LogCapture log;
    // 999 comes down to 9, the text '5' reads 5, the blob reads 0 and -2 comes up to 0.
    EXPECT_EQ(PlayeData::GetArmsLock(), (std::vector<int>{9, 5, 0, 0}));
    std::string said = log.Text();
    for (const char* key : {"Velkarn_ArmsLockIntArray0", "Velkarn_ArmsLockIntArray1",
                            "Velkarn_ArmsLockIntArray2", "Velkarn_ArmsLockIntArray3"})
        EXPECT_EQ(Count(said, std::string("\"") + key + "\""), 1u) << key << '\n' << said;
}

// The skin lists as a damaged store may leave them: the won skins keep each known id once
// and grant nothing more (an unknown id is no skin to round to), the fragments are one
// count of 0 to 3 per skin, so nothing indexes past them, and nothing owned is lost.
TEST_F(StoredValues, SkinListsReadAsSoundListsWithOneLine) {
    struct Case {
        // The stem of the stored names: the test adds IntArray for the length, and an index after
        // that for an element.
        const char* key;
        std::vector<std::string> elements;  // stored values, as SQL
        Read read;
        std::string reads;
    };
    // Ids 0 to 7 are known skins. Of 3, 3, 12, -1, 5, 0 the repeat and the two unknown ids go,
    // which leaves {3,5,0} in stored order; 9 and 8 leave nothing, so the list becomes {0}. The
    // nine zeros ahead of 6 show that repeats do not use up room: the tenth element still counts.
    // Fragments go by position instead: three counts are filled up with zeros to eight, ten are
    // cut to the first eight, and 9 and -2 become 3 and 0.
    const Case cases[] = {
        {"Velkarn_RoleSkin", {"3", "3", "12", "-1", "5", "0"}, Of(PlayeData::GetRoleLock), "{3,5,0}"},
        {"Velkarn_RoleSkin", {"9", "8"}, Of(PlayeData::GetRoleLock), "{0}"},
        {"Velkarn_RoleSkin",
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "6"},
         Of(PlayeData::GetRoleLock),
         "{0,6}"},
        {"Velkarn_RoleLockFragment",
         {"1", "2", "3"},
         Of(PlayeData::GetRoleLockFragment),
         "{1,2,3,0,0,0,0,0}"},
        {"Velkarn_RoleLockFragment",
         {"0", "9", "-2", "3", "1", "0", "0", "2", "3", "3"},
         Of(PlayeData::GetRoleLockFragment),
         "{0,3,0,3,1,0,0,2}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.reads);
        store->DeleteAll();
        const std::string count = std::string(c.key) + "IntArray";
        std::string rows = StoreRow(count, "int", std::to_string(c.elements.size()));
        for (size_t i = 0; i < c.elements.size(); ++i)
            rows += ", " + StoreRow(count + std::to_string(i), "int", c.elements[i]);
        ASSERT_EQ(StoreShell(store->Path(), "INSERT INTO prefs VALUES " + rows + ";"), "");
        LogCapture first;
        EXPECT_EQ(c.read(), c.reads);
        std::string said = first.Text();
        EXPECT_GE(Count(said, "stored value"), 1u) << said;
        // A new capture opened after the first read holds just the second read's lines, so empty
        // text proves the repair is not said again.
        LogCapture second;
        EXPECT_EQ(c.read(), c.reads) << "a second read";
        EXPECT_EQ(second.Text(), "") << "said once";
    }
}

// The first-launch defaults go only where nothing readable is stored: a value the game
// could not read is left for the player's next progress to replace.
TEST_F(StoredValues, FirstLaunchDefaultsLeaveUnreadableValuesInPlace) {
    // Three ways to be unreadable: a blob, text that is no number, and NULL.
    ASSERT_EQ(
        StoreShell(store->Path(), "INSERT INTO prefs VALUES " + StoreRow("Velkarn_Level", "int", "x'07'") +
                                      ", " + StoreRow("Velkarn_AddRoleLvl", "string", "'abc'") + ", " +
                                      StoreRow("Velkarn_ArmsLockIntArray", "int", "NULL") + ";"),
        "");
    {
        LogCapture quiet;                                 // the repairs, said as the defaults are looked at
        Create("GameManger").AddComponent<GameManger>();  // writes the defaults as it wakes
        quiet.Text();
    }
    // The raw row is checked, since PlayeData::GetLevel gives 1 whether the blob is still there or
    // a default has replaced it.
    EXPECT_EQ(store->Read("Velkarn_Level")->type, StoreValue::Type::Blob);
    EXPECT_EQ(store->Read("Velkarn_AddRoleLvl")->bytes, "abc");
    EXPECT_EQ(store->Read("Velkarn_ArmsLockIntArray")->type, StoreValue::Type::Null);
    EXPECT_EQ(store->GetInt("Velkarn_AddGoldLvl"), 5) << "a missing value still gets its default";
    EXPECT_EQ(PlayeData::GetLevel(), 1);
    // Writing is what replaces a damaged row: the blob gives way to 2 at the first real progress.
    PlayeData::SetLevel(2);  // a win
    EXPECT_EQ(store->GetInt("Velkarn_Level"), 2);
}
