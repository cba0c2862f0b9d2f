/*
 * Tests how loaded templates are cached and how resources are listed. A template is read once per
 * engine and keeps its address; a failed load leaves nothing in the cache, not even the parts that
 * did load. The static Resources calls act on the current engine, so the tests create and end
 * engines in a set order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempAssets.h"
#include "TestComponents.h"

TEST(Resources, LoadIsCachedAndKeepsItsAddress) {
    AssetWorld world;
    world.assets.Write("Test/Coin", R"({"components": [{"type": "TestLink", "Id": 1}]})");
    const Template& first = world.Load("Test/Coin");
    EXPECT_EQ(Resources::Load("Test/Coin"), &first);
    EXPECT_EQ(first.Path(), "Test/Coin");
    EXPECT_EQ(first.RootName(), "Coin");

    // Changes the file behind the cache: Id stays 1 until ClearCache, and the next load then reads
    // 2.
    world.assets.Write("Test/Coin", R"({"components": [{"type": "TestLink", "Id": 2}]})");
    EXPECT_EQ(Resources::Load("Test/Coin"), &first) << "the file is read once";
    EXPECT_EQ(Instantiate(first)->GetComponent<TestLink>()->Id, 1);

    Resources::ClearCache();
    const Template& second = world.Load("Test/Coin");
    // The first template is still alive and in use below, so the second cannot have been given its
    // address.
    EXPECT_NE(&second, &first);
    EXPECT_EQ(Instantiate(second)->GetComponent<TestLink>()->Id, 2);
    EXPECT_EQ(Instantiate(first)->GetComponent<TestLink>()->Id, 1) << "a template handed out stays usable";
}

TEST(Resources, EachEngineHasItsOwnCache) {
    // Declared outside both engines so the folder is there for as long as either of them reads
    // from it.
    TempAssets assets;
    assets.Write("Test/Coin", "{}");
    const Template* outer = nullptr;
    {
        Engine engine;
        Resources::SetRoot(assets.Root());
        outer = Resources::Load("Test/Coin");
        ASSERT_NE(outer, nullptr);
        {
            // Creating an engine makes it the current one, and its end at the closing brace hands
            // that role back to the outer engine.
            Engine inner;
            EXPECT_EQ(Resources::Root(), "") << "a new engine starts without a root";
            Resources::SetRoot(assets.Root());
            const Template* again = Resources::Load("Test/Coin");
            ASSERT_NE(again, nullptr);
            EXPECT_NE(again, outer);
        }
        EXPECT_EQ(Resources::Load("Test/Coin"), outer) << "the outer engine is current again, with its cache";
    }
}

TEST(Resources, AFailedLoadCachesNothing) {
    // Test/Bad includes Test/Part and names Test/Broken; Broken fails, so nothing of
    // that load may stick: Part is read afresh later, and a fixed Bad loads.
    AssetWorld world;
    world.assets.Write("Test/Part", R"({"components": [{"type": "TestLink", "Id": 1}]})");
    world.assets.Write("Test/Broken", R"({"layer": -1})");
    world.assets.Write("Test/Bad", R"({"children": [{"template": "Test/Part"}],
                                       "components": [{"type": "TestKinds", "Spawn": "Test/Broken"}]})");
    world.LoadError("Test/Bad");
    world.LoadError("Test/Bad");  // failures are not remembered either: read and reported again

    // Had the failed load kept Part, the Id read below would still be 1.
    world.assets.Write("Test/Part", R"({"components": [{"type": "TestLink", "Id": 2}]})");
    world.assets.Write("Test/Broken", "{}");
    GameObject* bad = Instantiate(world.Load("Test/Bad"));
    EXPECT_EQ(bad->GetComponentInChildren<TestLink>()->Id, 2);
    EXPECT_TRUE(Resources::LastError().empty()) << "a good load clears the last error";
}

TEST(Resources, ExistsAndListsWithoutScenes) {
    AssetWorld world;
    world.assets.Write("B", "{}");
    world.assets.Write("Test/Deep/A", "{}");
    world.assets.Write("Scenes/Main", R"({"name": "Main"})");
    world.assets.Write("Scenes/Extra/Side", R"({"name": "Extra/Side"})");
    world.assets.Write("Test/NotJson", "{}");
    // Write adds .json to each path, so a file with another ending has to be made by renaming.
    std::filesystem::rename(world.assets.File("Test/NotJson"), world.assets.Root() + "/Test/NotJson.txt");

    // The order counts in both comparisons. Scene names are relative to the Scenes folder, so
    // Scenes/Extra/Side becomes Extra/Side.
    EXPECT_EQ(Resources::AllTemplatePaths(), (std::vector<std::string>{"B", "Test/Deep/A"}));
    EXPECT_EQ(Resources::AllSceneNames(), (std::vector<std::string>{"Extra/Side", "Main"}));
    EXPECT_TRUE(Resources::Exists("Test/Deep/A"));
    EXPECT_FALSE(Resources::Exists("Test/Deep"));
    EXPECT_FALSE(Resources::Exists("Test/NotJson"));
}
