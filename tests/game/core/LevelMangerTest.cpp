/*
 * Exercises the level controller around a run: what it prepares in its first frame, the floors it
 * builds over the following frames, the end positions it hands out, the crowd label, and the poses
 * and weapons it passes on to the crowd. The controller reads its anchors when the first frame
 * runs, so tests set its fields between MakeLevel and Frames(1). Later requests go through flags
 * such as IsEnd, which the next frame handles and clears, or through direct calls that walk the
 * game controller's TeammateList.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/PlayeData.h"
#include "core/UIManger.h"
#include "game/core/LevelMangerFixture.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"

namespace {

class LevelMangerSetup : public LevelMangerFixture {
protected:
    LevelMangerSetup() {
        // The building and the prop are given positions away from zero on purpose: finding them at
        // zero under their anchors shows that the level placed them there.
        Write("Velkarn/大楼", R"({"name": "Building", "transform": {"position": [3, 3, 3]}})");
        Write("Velkarn/AmsPropS/3",
              R"({"name": "Prop", "transform": {"position": [1, 2, 3]}, "children": [{"name": "Gun3"}]})");
        // No frame is run here, so each test can still fill in the level's fields before
        // preparation reads them.
        MakeLevel();
    }

    // `count` children under a new object `name` of the level, spread out along x.
    Transform& Anchors(const std::string& name, int count) {
        Transform& parent = Create(name, &levelRoot->GetTransform()).GetTransform();
        // Three children stand at x = 0, 10 and 20. A count of 0 gives a bare object, which serves
        // where the level needs a single point.
        for (int i = 0; i < count; ++i)
            Create(name + std::to_string(i), &parent).GetTransform().SetLocalPosition({float(i) * 10, 0, 0});
        return parent;
    }

    static int Buildings(const Transform& floor) {
        int built = 0;
        // Looks exactly two levels down, since a building belongs under an anchor and not directly
        // under the floor.
        for (const Transform* anchor : floor.Children())
            for (const Transform* child : anchor->Children())
                if (child->GetGameObject().Name() == "Building") {
                    ++built;
                    EXPECT_EQ(child->LocalPosition(), Vec3::Zero()) << "a building off its anchor";
                }
        return built;
    }

    void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    }
};

TEST_F(LevelMangerSetup, PreparesEverythingBeforeTheFirstFrameWithOrWithoutFloor) {
    for (bool withFloor : {true, false}) {
        SCOPED_TRACE(withFloor ? "with Floor" : "without Floor");
        // Preparation happens once per level, so each pass replaces the level, starting with the
        // one from the constructor, which has not seen a frame.
        DestroyImmediate(levelRoot);
        MakeLevel();
        // The saved value must come back as PropAms and also appear in the log text checked below.
        GameDataManager::SetInt("attackButter", 5);
        PlayeData::SetRoleLock({0, 2});
        if (withFloor) level->Floor = Anchors("Floor", 3);
        Transform& ends = Anchors("EndPosPar", 2);
        // Two groups of two, because the end positions are the grandchildren of EndPosPar,
        // gathered group by group into one flat list.
        for (Transform* group : ends.Children())
            for (int i = 0; i < 2; ++i)
                Create(group->GetGameObject().Name() + "_" + std::to_string(i), group);
        level->EndPosPar = ends;
        level->Arms = Anchors("Arms", 2);
        level->EnemeyType = 3;
        level->EndGoldPos = Anchors("EndGoldPos", 0);
        level->CameraEndPos = Anchors("CameraEndPos", 0);
        level->PlayerPos->GetGameObject().AddComponent<CharacterController>();
        // The camera outlives the level, so the distances set by the previous pass are wiped;
        // otherwise the second pass could succeed without the level doing anything.
        camera->layerCullDistances.clear();

        LogCapture capture;
        Frames(1);
        std::string said = capture.Text();

        EXPECT_EQ(game->PropAms, 5);
        EXPECT_NE(said.find("5攻击力"), std::string::npos) << said;
        EXPECT_EQ(level->CameraEndPos->LocalPosition(), Vector3(0, 16, 6.5f));
        EXPECT_EQ(level->FloorList.size(), withFloor ? 3u : 0u);
        EXPECT_EQ(level->CharacterLock, (std::vector<int>{0, 2}));
        std::vector<std::string> endNames;
        for (const Ref<Transform>& end : level->EndPos) endNames.push_back(end->GetGameObject().Name());
        EXPECT_EQ(endNames,
                  (std::vector<std::string>{"EndPosPar0_0", "EndPosPar0_1", "EndPosPar1_0", "EndPosPar1_1"}));
        for (Transform* anchor : level->Arms->Children()) {
            ASSERT_EQ(anchor->ChildCount(), 1);
            Transform* prop = anchor->GetChild(0);
            EXPECT_EQ(prop->GetGameObject().Name(), "3");
            EXPECT_NE(prop->Find("Gun3"), nullptr) << "made from Velkarn/AmsPropS/3";
            EXPECT_EQ(prop->LocalPosition(), Vec3::Zero());
        }
        EXPECT_EQ(LevelManger::LockArmsID, -1);
        // One entry for each of 32 layers: 50 for layers 10 and 16, 0 for the rest.
        std::vector<float> culling(32, 0);
        culling[10] = culling[16] = 50;
        EXPECT_EQ(camera->layerCullDistances, culling);
        ASSERT_TRUE(level->EndGoldEffect);
        EXPECT_EQ(level->EndGoldEffect->GetTransform().Parent(), level->EndGoldPos.Get());
    }
}

TEST_F(LevelMangerSetup, BuildsOneFloorPerFrameAndSkipsAnchorsGoneMeanwhile) {
    struct Case {
        const char* what;
        int anchorLost;  // -1: none
        std::vector<int> builtAfterFrame;
    };
    // A lost anchor still uses up its frame. In the second case frame 1 builds on the first
    // anchor, frame 2 finds the second one gone and the count stays at 1, and frame 3 builds on
    // the third, making 2. The fourth frame shows that nothing is built twice.
    const Case cases[] = {
        {"every anchor", -1, {1, 2, 3, 3}},
        {"the second anchor destroyed after the first frame", 1, {1, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DestroyImmediate(levelRoot);
        MakeLevel();
        Transform& floor = Anchors("Floor", 3);
        level->Floor = floor;
        for (size_t frame = 0; frame < c.builtAfterFrame.size(); ++frame) {
            Frames(1);
            if (frame == 0 && c.anchorLost >= 0)
                DestroyImmediate(floor.GetChild(c.anchorLost)->GetGameObject());
            EXPECT_EQ(Buildings(floor), c.builtAfterFrame[frame]) << "after frame " << frame + 1;
        }
    }
}

TEST_F(LevelMangerSetup, HandsEveryStickmanItsEndPositionOnce) {
    struct Case {
        int stickmen;
        int ends;
        std::vector<int> expected;  // the end position of each stickman, by index
    };
    // Stickman i gets end position i until they run out, and the last one is shared by the rest:
    // with 5 stickmen and 2 positions, indexes 2, 3 and 4 all get position 1.
    const Case cases[] = {
        {3, 5, {0, 1, 2}},
        {5, 2, {0, 1, 1, 1, 1}},
        {1, 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stickmen) + " stickmen, " + std::to_string(c.ends) + " end positions");
        for (const Ref<GameObject>& stickman : game->TeammateList) DestroyImmediate(stickman.Get());
        game->TeammateList.clear();
        DestroyImmediate(levelRoot);
        MakeLevel();
        Transform& ends = Anchors("EndPosPar", 1);
        for (int i = 0; i < c.ends; ++i) Create("End" + std::to_string(i), ends.GetChild(0));
        level->EndPosPar = ends;
        AddCrowd(c.stickmen);
        // This frame collects EndPos from the children of EndPosPar; the end can only be handed
        // out afterwards.
        Frames(1);
        level->IsEnd = true;
        Frames(1);
        EXPECT_FALSE(level->IsEnd);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Transform* team = game->TeammateList[i]->GetComponent<PlayerManger>()->Team.Get();
            EXPECT_EQ(team, level->EndPos[size_t(c.expected[i])].Get()) << "stickman " << i;
        }
    }
}

TEST_F(LevelMangerSetup, WithoutEndPositionsTheEndIsOneErrorAndNoCrash) {
    AddCrowd(3);
    Frames(1);
    LogCapture capture;
    // The end is raised twice to show that the flag is cleared each time while the error is logged
    // only the first time.
    for (int twice = 0; twice < 2; ++twice) {
        level->IsEnd = true;
        Frames(1);
        EXPECT_FALSE(level->IsEnd);
    }
    std::string said = capture.Text();
    EXPECT_NE(said.find("no end positions"), std::string::npos) << said;
    // The first and the last occurrence are at the same place only if the text appears once.
    EXPECT_EQ(said.find("no end positions"), said.rfind("no end positions")) << "said once: " << said;
    for (const Ref<GameObject>& stickman : game->TeammateList)
        EXPECT_FALSE(stickman->GetComponent<PlayerManger>()->Team);
}

TEST_F(LevelMangerSetup, CrowdLabelFollowsTheLeaderOnlyWhileARunIsPlayed) {
    GameObject& canvasObject = Create("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    UIManger& ui = canvasObject.AddComponent<UIManger>();
    GameObject& label = Create("PeopleNumber", &canvasObject.GetTransform());
    label.AddComponent<RectTransform>();
    ui.PeopleNumber = label;
    ui.canvasRect = canvas.GetRectTransform();
    // The camera looks on from z = -10 with x = 0, so a leader at x = -2 must put the label left
    // of the canvas centre and one at x = 2 right of it. Only the side is checked, not the exact
    // projection.
    camera->GetTransform().SetPosition({0, 5, -10});
    ui.mainCamera = camera;
    Frames(1);

    game->IsGamePlay = true;
    level->PlayerPos->SetPosition({-2, 0, 0});
    Frames(1);
    float left = label.GetTransform().LocalPosition().x;
    level->PlayerPos->SetPosition({2, 0, 0});
    Frames(1);
    float right = label.GetTransform().LocalPosition().x;
    EXPECT_LT(left, 0);
    EXPECT_GT(right, 0);

    // Once no run is played, the label must return to zero instead of staying where the leader
    // last put it.
    game->IsGamePlay = false;
    Frames(1);
    EXPECT_EQ(label.GetTransform().LocalPosition(), Vec3::Zero());
}

TEST_F(LevelMangerSetup, PosesAndWeaponsReachEveryStickmanOfTheList) {
    AddCrowd(3);
    GameObject* gone = Instantiate(StickmanPath(0));
    // The dead handle goes in at index 1, with live stickmen behind it, so a walk that stopped
    // there instead of skipping it would leave two of them unchanged.
    game->TeammateList.insert(game->TeammateList.begin() + 1, gone);
    DestroyImmediate(*gone);  // a handle the list still holds
    Frames(1);
    game->BulletType = 3;

    // Collects the State of the live stickmen only, so three values are expected from a list of
    // four handles.
    auto states = [&] {
        std::vector<int> seen;
        for (const Ref<GameObject>& stickman : game->TeammateList)
            if (stickman) seen.push_back(stickman->GetComponent<Animator>()->GetInteger("State"));
        return seen;
    };
    level->UpdateAniMove();
    EXPECT_EQ(states(), (std::vector<int>{4, 4, 4}));
    {
        LogCapture quiet;  // each idle pose logs the weapon type
        level->UpdateAniIdle();
    }
    EXPECT_EQ(states(), (std::vector<int>{2, 2, 2}));

    game->PropAms = 5;
    level->UPdateAmsSkin(1);
    EXPECT_EQ(game->AmsType, 1);
    {
        LogCapture quiet;  // the change ends in the idle pose, which logs
        Frames(30);
    }
    for (const Ref<GameObject>& stickman : game->TeammateList) {
        if (!stickman) continue;
        // The weapon models start shown, so a zero scale on W0 can only come from the weapon
        // change having reached this stickman.
        EXPECT_EQ(stickman->GetTransform().Find("W0")->LocalScale(), Vec3::Zero()) << "put away";
    }
}

}  // namespace
