/*
 * Checks what adding a GameManger does to the player's stored data and to the language flag. Each
 * test prepares the store or the device first and then adds the component, whose effects are read
 * straight away without running a frame. The PlayeData getters and setters work on the current
 * Store, so a test that reopens the file has to make the new store current before going on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManger.h"
#include "core/PlayeData.h"
#include "game/GameFixture.h"
#include "platform/app/Device.h"
#include "platform/log/Log.h"

namespace {

using GameMangerDefaults = GameFixture;

// One "key=text" line per entry, in the store's order, so comparing two lists shows an added, lost
// or changed entry.
std::vector<std::string> StoreText(const Store& store) {
    std::vector<std::string> lines;
    for (const StoreEntry& entry : store.Entries()) lines.push_back(entry.key + "=" + entry.text);
    return lines;
}

// Resets the device when the scope ends, even if the test leaves early, so a configured language
// does not reach later tests.
struct RestoreDevice {
    ~RestoreDevice() { Device::Reset(); }
};

}  // namespace

TEST_F(GameMangerDefaults, FirstLaunchWritesEveryDefaultAndASecondLaunchChangesNothing) {
    Create("GameManger").AddComponent<GameManger>();
    EXPECT_EQ(PlayeData::GetLevel(), 1);
    EXPECT_EQ(PlayeData::GetAddRoleLvl(), 1);
    EXPECT_EQ(PlayeData::GetAddGoldLvl(), 5);
    EXPECT_EQ(PlayeData::GetAddEliteLvl(), 1);
    EXPECT_EQ(PlayeData::GetEliteLvel(), 2);
    EXPECT_EQ(PlayeData::GetAttackSpeedNum(), 1);
    EXPECT_EQ(PlayeData::GetAttackNum(), 1);
    EXPECT_EQ(PlayeData::GetRoleLockFragment(), std::vector<int>(8, 0));
    EXPECT_EQ(PlayeData::GetArmsAdsLock(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(PlayeData::GetArmsLock(), (std::vector<int>{0, 1, 2}));
    // Values without a default stay unwritten.
    EXPECT_FALSE(store->HasKey("Velkarn_Gold"));
    EXPECT_FALSE(store->HasKey("Velkarn_Sonnd"));

    // The player moves on; the next launch reads the same file and must keep all of it.
    PlayeData::SetLevel(12);
    // These values all differ from the defaults checked above, so a default written again would
    // show.
    PlayeData::SetAddGoldLvl(9);
    PlayeData::SetArmsLock({0, 1, 2, 5});
    PlayeData::SetRoleLockFragment({3, 1, 0, 0, 0, 0, 0, 2});
    // The old store is let go before the same path is opened again, and the new one must be made
    // current because the old object is gone.
    store.reset();
    store = Store::Open(dataDir + "/data");
    Store::SetCurrent(store.get());
    std::vector<std::string> before = StoreText(*store);
    Create("GameManger again").AddComponent<GameManger>();
    EXPECT_EQ(StoreText(*store), before);
}

TEST_F(GameMangerDefaults, AStoredArrayOfLengthOneCountsAsNeverStored) {
    struct Case {
        const char* name;
        const char* key;
        std::vector<int> (*get)();
        void (*set)(const std::vector<int>&);
        std::vector<int> expected;
        std::vector<int> twoRead;  // { 7, 4 } as the getter reads it back
    };
    // The fragments getter caps each count at 3 and fills up to eight entries, so {7, 4} reads
    // back as 3, 3 and six zeros; the weapon lists come back as stored.
    const Case cases[] = {
        // Fragments are one count of 0 to 3 per character skin.
        {"fragments",
         "Velkarn_RoleLockFragment",
         PlayeData::GetRoleLockFragment,
         PlayeData::SetRoleLockFragment,
         std::vector<int>(8, 0),
         {3, 3, 0, 0, 0, 0, 0, 0}},
        {"weapon skins for use",
         "Velkarn_ArmsAdsLock",
         PlayeData::GetArmsAdsLock,
         PlayeData::SetArmsAdsLock,
         {0, 1, 2},
         {7, 4}},
        {"weapon skins owned",
         "Velkarn_ArmsLock",
         PlayeData::GetArmsLock,
         PlayeData::SetArmsLock,
         {0, 1, 2},
         {7, 4}},
    };
    for (const Case& c : cases) {
        c.set({7});
        GameObject& object = Create(c.name);
        object.AddComponent<GameManger>();
        EXPECT_EQ(c.get(), c.expected) << c.name;
        // Two entries are a real choice of the player and stay.
        c.set({7, 4});
        LogCapture repaired;  // the fragments' repair is said
        // A second component on the same object stands for the next launch.
        object.AddComponent<GameManger>();
        EXPECT_EQ(c.get(), c.twoRead) << c.name;
        // The key with "IntArray" added holds the stored length. It stays 2 even for the
        // fragments, which read back as eight: the repair is made on reading and not saved.
        EXPECT_EQ(store->GetInt(std::string(c.key) + "IntArray"), 2) << c.name << ": not written over";
    }
}

TEST_F(GameMangerDefaults, ChineseIsReadFromTheDeviceLanguageName) {
    RestoreDevice restore;
    struct Case {
        const char* code;
        int expected;
    };
    // Chinese comes again after two other languages, so the static flag has to change in both
    // directions and not just keep its first value.
    const Case cases[] = {{"zh", 1}, {"zh-Hant", 1}, {"en", 0}, {"fr", 0}, {"zh", 1}};
    for (const Case& c : cases) {
        // Has to come before the component is added, since that is when the language is read.
        Device::Configure(c.code, true, "velkarn", std::nullopt);
        Create(c.code).AddComponent<GameManger>();
        EXPECT_EQ(GameManger::isChineseVersionID, c.expected) << c.code;
    }
}
