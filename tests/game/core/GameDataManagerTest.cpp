/*
 * Checks how typed values map onto the key-value store: a scalar sits under its own key, while
 * arrays and bools go under names derived from it. The tests write through the static
 * GameDataManager and look at the raw entries, or plant raw entries and read them back through the
 * manager. Both sides must reach the same Store, the one made current, so the last test takes it
 * away and then puts it back.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "platform/log/Log.h"

namespace {

class GameData : public GameFixture {
protected:
    // What the store holds, as key -> value text, kind checked against `kind`.
    std::map<std::string, std::string> Stored(StoreKind kind) {
        // A map makes the comparison independent of the order in which the store lists its
        // entries, and an unexpected or missing key fails it just as a wrong value does.
        std::map<std::string, std::string> entries;
        for (const StoreEntry& e : store->Entries()) {
            // This has to be a non-fatal check, because a gtest ASSERT cannot be used in a
            // function that returns a value.
            EXPECT_EQ(e.kind, kind) << e.key << " was stored as another kind";
            entries[e.key] = e.text;
        }
        return entries;
    }
};

}  // namespace

TEST_F(GameData, FreshStoreReadsDefaults) {
    EXPECT_EQ(GameDataManager::GetInt("K"), 0);
    EXPECT_EQ(GameDataManager::GetFloat("K"), 0.0f);
    EXPECT_EQ(GameDataManager::GetString("K"), "");
    EXPECT_FALSE(GameDataManager::GetBool("K"));
    // An array that was never stored reads as one zero, not as an empty vector, so its length
    // alone cannot tell it from a stored {0}.
    EXPECT_EQ(GameDataManager::GetIntArray("K"), std::vector<int>{0});
    EXPECT_TRUE(store->Entries().empty()) << "reading must not write";
}

TEST_F(GameData, ArraysRoundTripThroughTheirStoredLayout) {
    struct Case {
        std::vector<int> written;
        std::vector<int> read;
        std::map<std::string, std::string> stored;
    };
    // The count goes under the key plus "IntArray" and each element under that name plus its
    // index: {4, 5} gives a count of 2, then 4 at index 0 and 5 at index 1. The empty array is the
    // one that does not come back as written: its count of 0 reads as {0}.
    const Case cases[] = {
        {{4, 5}, {4, 5}, {{"KIntArray", "2"}, {"KIntArray0", "4"}, {"KIntArray1", "5"}}},
        {{7}, {7}, {{"KIntArray", "1"}, {"KIntArray0", "7"}}},  // reads like "never stored" by length
        {{}, {0}, {{"KIntArray", "0"}}},
        {{-3, 0, 2147483647},
         {-3, 0, 2147483647},
         {{"KIntArray", "3"}, {"KIntArray0", "-3"}, {"KIntArray1", "0"}, {"KIntArray2", "2147483647"}}},
    };
    for (const Case& c : cases) {
        // Without the wipe, the one-element case would still find KIntArray1 from the case before
        // it, and the exact comparison of the stored keys would fail.
        store->DeleteAll();
        GameDataManager::SetIntArray("K", c.written);
        EXPECT_EQ(GameDataManager::GetIntArray("K"), c.read)
            << "written with " << c.written.size() << " elements";
        EXPECT_EQ(Stored(StoreKind::Int), c.stored) << "written with " << c.written.size() << " elements";
    }
}

TEST_F(GameData, ShorterArrayLeavesOldElementsUnread) {
    GameDataManager::SetIntArray("K", {1, 2, 3});
    GameDataManager::SetIntArray("K", {9});
    EXPECT_EQ(GameDataManager::GetIntArray("K"), std::vector<int>{9});
    // The second write sets the count to 1 and replaces element 0 only. The 3 at index 2 stays in
    // the store, and the count alone keeps it from being read.
    EXPECT_EQ(store->GetInt("KIntArray2"), 3);
}

TEST_F(GameData, DamagedArrayCountReadsAsNeverWritten) {
    // The count is planted directly, since SetIntArray takes it from a vector's size and cannot
    // produce a negative one.
    store->SetInt("KIntArray", -2);
    EXPECT_EQ(GameDataManager::GetIntArray("K"), std::vector<int>{0});
}

TEST_F(GameData, BoolsAreStoredAsWords) {
    GameDataManager::SetBool("K", true);
    EXPECT_EQ(Stored(StoreKind::String), (std::map<std::string, std::string>{{"KBool", "True"}}));
    EXPECT_TRUE(GameDataManager::GetBool("K"));
    GameDataManager::SetBool("K", false);
    EXPECT_EQ(store->GetString("KBool"), "False");
    EXPECT_FALSE(GameDataManager::GetBool("K"));
}

TEST_F(GameData, BoolTextsOtherThanTrueOrFalseReadFalse) {
    struct Case {
        const char* text;
        bool read;
    };
    // The whole word must match, in upper or lower case: "Tru" is one letter short and "Truee" one
    // too long, so both read false.
    const Case cases[] = {{"True", true},   {"true", true}, {"TRUE", true}, {"tRuE", true},
                          {"False", false}, {"yes", false}, {"1", false},   {"", false},
                          {"Truee", false}, {"Tru", false}, {"on", false}};
    for (const Case& c : cases) {
        store->SetString("KBool", c.text);
        EXPECT_EQ(GameDataManager::GetBool("K"), c.read) << '"' << c.text << '"';
    }
    store->SetInt("KBool", 1);  // the wrong kind altogether
    EXPECT_FALSE(GameDataManager::GetBool("K"));
}

TEST_F(GameData, ScalarsAreStoredUnderTheKeyItself) {
    GameDataManager::SetInt("I", -12);
    // 0.25 is a power of two and exact in a float, so the value read back can be compared for
    // equality.
    GameDataManager::SetFloat("F", 0.25f);
    GameDataManager::SetString("S", "2024/1/2 3:04:05");
    EXPECT_EQ(GameDataManager::GetInt("I"), -12);
    EXPECT_EQ(GameDataManager::GetFloat("F"), 0.25f);
    EXPECT_EQ(GameDataManager::GetString("S"), "2024/1/2 3:04:05");
    std::vector<StoreEntry> entries = store->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "F");
    EXPECT_EQ(entries[0].kind, StoreKind::Float);
    EXPECT_EQ(entries[1].key, "I");
    EXPECT_EQ(entries[1].kind, StoreKind::Int);
    EXPECT_EQ(entries[2].key, "S");
    EXPECT_EQ(entries[2].kind, StoreKind::String);
}

TEST_F(GameData, WithoutAStoreReadsDefaultsAndSaysSoOnce) {
    GameDataManager::SetInt("Before", 1);
    Store::SetCurrent(nullptr);
    LogCapture capture;
    GameDataManager::SetInt("I", 5);
    GameDataManager::SetIntArray("A", {1, 2});
    GameDataManager::SetBool("B", true);
    EXPECT_EQ(GameDataManager::GetInt("Before"), 0);
    EXPECT_EQ(GameDataManager::GetIntArray("A"), std::vector<int>{0});
    EXPECT_FALSE(GameDataManager::GetBool("B"));
    // A setter one layer up ends in the same missing store, so it must not add a second message
    // either.
    PlayeData::SetGold(10, 0);
    std::string text = capture.Text();
    size_t first = text.find("no player data store");
    EXPECT_NE(first, std::string::npos) << text;
    // If the message never appeared, first is npos and first + 1 wraps to 0, so this search finds
    // nothing either and only the check above fails.
    EXPECT_EQ(text.find("no player data store", first + 1), std::string::npos) << "said more than once:\n"
                                                                               << text;

    // The fixture owned the store all along and only the current pointer was cleared, so the entry
    // written before that is still there.
    Store::SetCurrent(store.get());
    EXPECT_EQ(store->Entries().size(), 1u) << "writes without a store must be dropped";
    EXPECT_EQ(GameDataManager::GetInt("Before"), 1);
}
