/*
 * Runs the level controller on the game's own Level1 and templates instead of the small fixture
 * ones. The level brings its own formation, so both are picked up through their Instance() calls
 * rather than built by MakeLevel. One test lets the preparation finish and inspects what hangs
 * under the anchors; the other seats a crowd and then rebuilds it in another skin.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PlayeData.h"
#include "game/core/LevelMangerFixture.h"
#include "platform/log/Log.h"

namespace {

// The controller in the game's own first level, with the game's own templates: what the
// fixture levels stand in for must hold for the real one too.
class LevelMangerRealLevel : public LevelMangerFixture {
protected:
    LevelMangerRealLevel() {
        // The root has to move before the level is instantiated; from here on StickmanPath also
        // resolves to the game's own stickmen.
        Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
        levelRoot = Instantiate("Velkarn/Level/Level1", Vec3::Zero(), Quat::Identity());
        EXPECT_NE(levelRoot, nullptr) << Resources::LastError();
        level = LevelManger::Instance();
        formation = GeneratePos::Instance();
    }
};

TEST_F(LevelMangerRealLevel, PreparesFloorsPropsAndEndPlaces) {
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->Floor) << "the level has floors";
    Frames(1);
    size_t floors = level->FloorList.size();
    EXPECT_GT(floors, 1u);
    // The first frame filled FloorList, and floors are built one per frame, so this many more
    // frames reaches the last anchor.
    Frames(int(floors));
    for (const Ref<Transform>& anchor : level->FloorList) {
        ASSERT_EQ(anchor->ChildCount(), 1) << anchor->GetGameObject().Name();
        EXPECT_EQ(anchor->GetChild(0)->LocalPosition(), Vec3::Zero());
    }
    ASSERT_TRUE(level->Arms);
    for (const Transform* anchor : level->Arms->Children()) {
        ASSERT_EQ(anchor->ChildCount(), 1);
        EXPECT_EQ(anchor->GetChild(0)->GetGameObject().Name(), std::to_string(level->EnemeyType));
    }
    EXPECT_FALSE(level->EndPos.empty());
    ASSERT_TRUE(level->EndGoldEffect);
    EXPECT_EQ(level->EndGoldEffect->GetTransform().Parent(), level->EndGoldPos.Get());
    EXPECT_EQ(level->CameraEndPos->LocalPosition(), Vector3(0, 16, 6.5f));
}

TEST_F(LevelMangerRealLevel, RebuildsTheCrowdOnTheRealSlotsAndStickmen) {
    ASSERT_NE(formation, nullptr);
    Frames(1);
    // The first pass finds no crowd and seats 12 stickmen of skin 0; the second rebuilds those 12
    // in skin 3, which 40 frames cover at one stickman per frame.
    for (int skin : {0, 3}) {
        PlayeData::SetChoiceRoleLock(skin);
        {
            LogCapture quiet;  // stickmen log their weapon type at every idle pose
            if (game->TeammateList.empty())
                AddCrowd(12, 0);
            else
                level->UPdateBallSkin();
            Frames(40);
        }
        ASSERT_EQ(game->TeammateList.size(), 12u);
        EXPECT_EQ(SeatingFault(), "");
    }
    for (const Ref<GameObject>& stickman : game->TeammateList)
        EXPECT_NE(stickman->GetTransform().Parent()->GetGameObject().Name().find("_"), std::string::npos)
            << "slots are named by their place and ring";
}

}  // namespace
