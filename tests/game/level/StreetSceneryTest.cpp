#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/GameFixture.h"
#include "level/Level.h"
#include "level/StreetScenery.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"

namespace {

// The box a collider fills in the world.
BoundingBox WorldBox(const BoxCollider& box) {
    return BoundingBox{box.center, box.size * 0.5f}.Transformed(box.GetTransform().LocalToWorldMatrix());
}

// The road or wall collider under `ground` that `building` meets, or "" when none does.
std::string RoadUnder(const BoundingBox& building, const Transform& ground) {
    for (Transform* child : ground.Children()) {
        const BoxCollider* box = child->GetGameObject().GetComponent<BoxCollider>();
        if (box && !box->isTrigger && WorldBox(*box).Intersects(building))
            return child->GetGameObject().Name();
    }
    return {};
}

}  // namespace

using StreetSceneryLevels = GameFixture;

// No building of any level stands on a road or its walls (near a corner the next road runs
// beside the old one), and a street only loses buildings at its corners: a straight level
// keeps all four places of every floor, and a turning one most of them.
TEST_F(StreetSceneryLevels, NoBuildingStandsOnARoadAndOnlyCornersThinTheStreet) {
    Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
    for (const std::string& path : LevelSource().Paths(Resources::Root())) {
        SCOPED_TRACE(path);
        GameObject* level = Instantiate(path, nullptr);
        ASSERT_NE(level, nullptr) << Resources::LastError();
        Transform* ground = level->GetTransform().Find("Ground");
        Transform* floors = level->GetTransform().Find("Floor");
        Transform* street = level->GetTransform().Find("Scenery");
        ASSERT_TRUE(ground && floors && street);
        size_t places = 4 * floors->Children().size();
        size_t kept = 0;
        for (Transform* building : street->Children()) {
            const MeshRenderer* drawn = building->GetGameObject().GetComponent<MeshRenderer>();
            ASSERT_NE(drawn, nullptr);
            EXPECT_EQ(building->GetGameObject().Layer(), 10) << "far scenery";
            std::string road = RoadUnder(drawn->Bounds(), *ground);
            EXPECT_EQ(road, "") << building->GetGameObject().Name() << " at " << building->Position().x
                                << ", " << building->Position().z << " stands on " << road;
            ++kept;
        }
        bool turns = !GameObject::FindGameObjectsWithTag("LevelTurnDetection").empty();
        if (turns) {
            EXPECT_GE(kept * 4, places * 3) << "a turning street keeps most of its buildings";
            EXPECT_LT(kept, places) << "a corner clears some";
        } else {
            EXPECT_EQ(kept, places) << "a straight street keeps every building";
        }
        DestroyImmediate(*level);
        if (HasFailure()) return;
    }
}

// The corners are cleared for the camera as the Main scene rigs it.
TEST(StreetScenery, ClearsTheCornersForTheCameraOfTheMainScene) {
    nlohmann::json scene =
        nlohmann::json::parse(std::ifstream(VELKARN_SOURCE_DIR "/assets/Scenes/Main.json"));
    nlohmann::json follow;
    for (const nlohmann::json& object : scene["objects"])
        for (const nlohmann::json& child : object.value("children", nlohmann::json::array()))
            for (const nlohmann::json& component : child.value("components", nlohmann::json::array()))
                if (component["type"] == "CameraFollow") follow = component;
    ASSERT_TRUE(follow.is_object()) << "the Main scene's camera rig";
    EXPECT_FLOAT_EQ(follow["distanceAway"].get<float>(), StreetScenery::CameraBehind);
    EXPECT_FLOAT_EQ(follow["distanceUp"].get<float>(), StreetScenery::CameraUp);
}

// On a real level the street draws as one object a frame after the level is made: the
// camera at the start sees the same buildings (the same triangles: each one culled as it
// was alone) from one renderer instead of one each, in no more calls.
TEST_F(StreetSceneryLevels, TheStreetDrawsAsOneObjectWithTheSameBuildings) {
    Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
    GameObject* level = Instantiate("Velkarn/Level/Level10", nullptr);
    ASSERT_NE(level, nullptr) << Resources::LastError();
    Transform* leader = level->GetTransform().Find("PlayerPos");
    ASSERT_NE(leader, nullptr);
    GameObject& eye = Create("Camera");
    eye.GetTransform().SetPosition(leader->Position() - leader->Forward() * 12.0f + Vector3{0, 11.22f, 0});
    eye.GetTransform().LookAt(leader->Position() + leader->Forward() * 10.0f);
    Camera& camera = eye.AddComponent<Camera>();
    camera.cullingMask = 1 << 10;  // the street alone
    camera.layerCullDistances.assign(11, 0);
    camera.layerCullDistances[10] = 50;
    auto triangles = [](const DrawList& list) {
        size_t count = 0;
        for (const DrawBatch& batch : list.batches) count += list.TrianglesOf(batch);
        return count;
    };
    DrawList before, after;
    RenderSystem::Current().Gather(camera, before);
    {
        LogCapture quiet;  // the level runs without the Main scene around it
        Frames(1);
    }
    RenderSystem::Current().Gather(camera, after);
    EXPECT_GE(before.renderersSeen - before.renderersCulled, 4u) << "buildings in view at the start";
    EXPECT_EQ(after.renderersSeen - after.renderersCulled, 1u);
    EXPECT_EQ(triangles(after), triangles(before));
    EXPECT_LE(after.DrawCalls(), before.DrawCalls());
    EXPECT_LE(after.DrawCalls(), 4u) << "one call a material: three colours and the trim";
    DestroyImmediate(*level);
}
