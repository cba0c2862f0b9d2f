/*
 * Checks how the player's saved values are laid out in the key-value store, through the PlayeData
 * setters and getters. A table pairs each key with a closure that writes a sample value and one
 * that compares what the getter returns, and one test walks that table against an emptied store.
 * The other tests pin the defaults of a fresh store, the key layout of integer arrays and the
 * registration of three components. Keys are spelled out as literals, so renaming one in the code
 * fails here instead of silently orphaning existing saves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/GameFixture.h"

namespace {

using PlayeDataStore = GameFixture;

struct Accessor {
    const char* key;  // as the store holds it
    // Zero also selects the single-key check, so an empty array can't be described by a row.
    size_t array;     // elements written, 0 for a single value
    std::function<void()> set;
    std::function<bool()> readsBack;
};

std::vector<Accessor> Accessors() {
    // 3 is within every value's range; the switches hold 0 or 1.
    auto intPair = [](const char* key, void (*set)(int), int (*get)(), int value = 3) {
        // The closures run after this helper has returned, so they capture the function pointers
        // and the value by copy; a reference would dangle.
        return Accessor{key, 0, [set, value] { set(value); }, [get, value] { return get() == value; }};
    };
    // The fragments are one count per character skin, 0 to 3 each.
    const std::vector<int> fragments{3, 1, 2, 0, 0, 0, 0, 1};
    auto arrayPair = [](const char* key, void (*set)(const std::vector<int>&), std::vector<int> (*get)(),
                        std::vector<int> values = {3, 1, 4}) {
        return Accessor{key, values.size(), [set, values] { set(values); },
                        [get, values] { return get() == values; }};
    };
    // A new saved value needs a row here to be covered. The float sample 0.375 is exact in binary,
    // so comparing it with == is sound.
    return {
        intPair("Velkarn_Level", PlayeData::SetLevel, PlayeData::GetLevel),
        {"Velkarn_Gold", 0, [] { PlayeData::SetGold(37, 1); }, [] { return PlayeData::GetGold() == 37; }},
        intPair("Velkarn_AddRoleLvl", PlayeData::SetAddRoleLvl, PlayeData::GetAddRoleLvl),
        intPair("Velkarn_AddGoldLvl", PlayeData::SetAddGoldLvl, PlayeData::GetAddGoldLvl),
        intPair("Velkarn_AddEliteLvl", PlayeData::SetAddEliteLvl, PlayeData::GetAddEliteLvl),
        intPair("Velkarn_EliteLvel", PlayeData::SetEliteLvel, PlayeData::GetEliteLvel),
        intPair("Velkarn_AttackSpeedNum", PlayeData::SetAttackSpeedNum, PlayeData::GetAttackSpeedNum),
        intPair("Velkarn_AttackNum", PlayeData::SetAttackNum, PlayeData::GetAttackNum),
        arrayPair("Velkarn_RoleSkin", PlayeData::SetRoleLock, PlayeData::GetRoleLock),
        arrayPair("Velkarn_RoleLockFragment", PlayeData::SetRoleLockFragment, PlayeData::GetRoleLockFragment,
                  fragments),
        intPair("Velkarn_ChoiceRoleLock", PlayeData::SetChoiceRoleLock, PlayeData::GetChoiceRoleLock),
        arrayPair("Velkarn_ArmsLock", PlayeData::SetArmsLock, PlayeData::GetArmsLock),
        arrayPair("Velkarn_ArmsAdsLock", PlayeData::SetArmsAdsLock, PlayeData::GetArmsAdsLock),
        intPair("Velkarn_ChoiceArmsLock", PlayeData::SetChoicePullLabelLock,
                PlayeData::GetChoicePullLabelLock),
        {"Velkarn_UnlockingArms", 0, [] { PlayeData::SetUnlockingArms(0.375f); },
         [] { return PlayeData::GetUnlockingArms() == 0.375f; }},
        intPair("Velkarn_LockArmsSkinId", PlayeData::SetLockSkinId, PlayeData::GetLockSkinId),
        intPair("RecommendRoleSkinID", PlayeData::SetRecommendRoleSkinID, PlayeData::GetRecommendRoleSkinID),
        intPair("Velkarn_Sonnd", PlayeData::SetSonnd, PlayeData::GetSonnd, 1),
        intPair("Velkarn_Shock", PlayeData::SetShock, PlayeData::GetShock, 1),
        {"Velkarn_AdsCountDown", 0, [] { PlayeData::SetAdsCountDown("2024-03-01 08:15:00"); },
         [] { return PlayeData::GetAdsCountDown() == "2024-03-01 08:15:00"; }},
        intPair("Velkarn_Share", PlayeData::SetShare, PlayeData::GetShare),
        intPair("Velkarn_Steered", PlayeData::SetSteered, PlayeData::GetSteered, 1),
    };
}

}  // namespace

TEST_F(PlayeDataStore, EachSetterWritesOnlyItsOwnKeyAndItsGetterReadsIt) {
    for (const Accessor& a : Accessors()) {
        // Keys left by the previous row would otherwise count as written by this one.
        store->DeleteAll();
        a.set();
        std::set<std::string> expected{a.key};
        if (a.array) {
            // An array never uses its bare key: three elements under K give KIntArray for the
            // count, then KIntArray0, KIntArray1 and KIntArray2.
            std::string count = std::string(a.key) + "IntArray";
            expected = {count};
            for (size_t i = 0; i < a.array; ++i) expected.insert(count + std::to_string(i));
        }
        // Collected before the getter runs, so only the setter's writes are counted.
        std::set<std::string> written;
        for (const StoreEntry& e : store->Entries()) written.insert(e.key);
        // Comparing whole sets catches a stray extra key as well as a missing one.
        EXPECT_EQ(written, expected) << a.key;
        EXPECT_TRUE(a.readsBack()) << a.key;
    }
}

TEST_F(PlayeDataStore, FreshStoreReadsDefaults) {
    EXPECT_EQ(PlayeData::GetLevel(), 0);
    EXPECT_EQ(PlayeData::GetGold(), 0);
    // The lock lists start with one element, 0, rather than empty.
    EXPECT_EQ(PlayeData::GetRoleLock(), std::vector<int>{0});
    EXPECT_EQ(PlayeData::GetArmsLock(), std::vector<int>{0});
    EXPECT_EQ(PlayeData::GetUnlockingArms(), 0.0f);
    EXPECT_EQ(PlayeData::GetAdsCountDown(), "");
}

TEST_F(PlayeDataStore, ArraysUseTheIntArrayLayout) {
    PlayeData::SetArmsLock({0, 1, 2});
    EXPECT_EQ(store->GetInt("Velkarn_ArmsLockIntArray"), 3);
    EXPECT_EQ(store->GetInt("Velkarn_ArmsLockIntArray2"), 2);
    PlayeData::SetRoleLockFragment({});
    // The fallback of -1 tells a stored count of 0 from an absent key: saving an empty array still
    // writes its count.
    EXPECT_EQ(store->GetInt("Velkarn_RoleLockFragmentIntArray", -1), 0);
}

// Components are looked up by name as a string, so a lost registration would still compile.
TEST(PlayeDataType, CoreComponentsAreRegistered) {
    for (const char* name : {"PlayeData", "AudioManager", "SoundButtonTool"})
        EXPECT_TRUE(ComponentRegistry::Has(name)) << name;
}
