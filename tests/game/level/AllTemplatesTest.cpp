#include <gtest/gtest.h>

#include <set>

#include "game/GameFixture.h"
#include "level/Level.h"

namespace {

// Every template path the game's code names. Add yours here when your code loads a path
// that is not a file (or that must exist before any file names it).
const std::vector<std::string> NamedByCode = {
    "Velkarn/大楼",         "Velkarn/AmsPropS/0",          "Velkarn/AmsPropS/1", "Velkarn/AmsPropS/2",
    "Velkarn/AmsPropS/3",   "Velkarn/AmsPropS/4",          "Velkarn/AmsPropS/5", "Velkarn/AmsPropS/6",
    "Velkarn/AmsPropS/7",   "Velkarn/Prop/GiftGoldEffect", "Velkarn/Crowd/Slot", "Velkarn/Level/Level1",
    "Velkarn/Level/Level2", "Velkarn/Level/Level3",
};

}  // namespace

using LevelAssets = GameFixture;

TEST_F(LevelAssets, LevelsAndEveryTemplateLoadFromTheRealAssets) {
    Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
    std::vector<std::string> paths = Resources::AllTemplatePaths();
    std::set<std::string> all(paths.begin(), paths.end());
    all.insert(NamedByCode.begin(), NamedByCode.end());
    for (const std::string& level : LevelSource().Paths(Resources::Root()))
        EXPECT_TRUE(all.contains(level)) << level << " is not listed with the templates";
    EXPECT_TRUE(all.contains("Velkarn/Level/Level1"));
    for (const std::string& path : all)
        EXPECT_NE(Resources::Load(path), nullptr) << path << ": " << Resources::LastError();
}

// Scenes name game components, so they are checked here, where the game is linked.
TEST_F(LevelAssets, EverySceneLoadsFromTheRealAssets) {
    Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
    std::vector<std::string> scenes = Resources::AllSceneNames();
    EXPECT_FALSE(scenes.empty()) << "no scenes found under " << Resources::Root();
    for (const std::string& name : scenes) {
        Engine sceneEngine;
        Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
        EXPECT_TRUE(Resources::LoadSceneInto(sceneEngine.GetScene(), name))
            << name << ": " << Resources::LastError();
    }
}
