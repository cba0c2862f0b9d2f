/*
 * Checks that the scenery component merges the houses under its root into a combined mesh and
 * switches off the renderers it replaced. It runs once as soon as the root is activated and again
 * five seconds later for scenery added in between. The root therefore starts inactive, so that a
 * test can place its houses before the first pass.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/GameFixture.h"
#include "platform/log/Log.h"
#include "platform/render/Render.h"
#include "ui/hebingceshi.h"

namespace {

class SceneryBatching : public GameFixture {
protected:
    SceneryBatching() {
        std::ofstream(dataDir + "/Stone.material") << "{}";
        std::string error;
        EXPECT_TRUE(stone.Assign("Stone", error)) << error;
        root = &Create("Town");
        root->SetActive(false);
    }

    // The houses share one mesh and one material and differ just in position.
    MeshRenderer& House(const std::string& name, float x) {
        GameObject& house = engine.GetScene().CreateObject(name, &root->GetTransform());
        house.GetTransform().SetLocalPosition({x, 0, 0});
        house.AddComponent<MeshFilter>().SetMesh(Meshes::Get("box"));
        auto& renderer = house.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(stone);
        return renderer;
    }

    int CombinedMeshes() const {
        int count = 0;
        // Comparing the rfind result at position 0 makes this a test of the name's beginning, so
        // any suffix is accepted.
        for (Transform* child : root->GetTransform().Children())
            count += child->GetGameObject().Name().rfind("Combined Mesh", 0) == 0;
        return count;
    }

    MaterialRef stone;
    GameObject* root = nullptr;
};

}  // namespace

TEST_F(SceneryBatching, CombinesWhenActivatedAndPicksUpLateSceneryFiveSecondsOn) {
    MeshRenderer& a = House("A", 0);
    MeshRenderer& b = House("B", 2);
    root->AddComponent<hebingceshi>();
    LogCapture capture;
    root->SetActive(true);
    EXPECT_NE(capture.Text().find("优化"), std::string::npos);
    EXPECT_FALSE(a.Enabled());
    EXPECT_FALSE(b.Enabled());
    EXPECT_EQ(CombinedMeshes(), 1);
    MeshRenderer& late = House("Late", 4);
    Frames(245);  // 4.9 s after its start
    EXPECT_TRUE(late.Enabled());
    // Frames of 0.02 s put this at 255 frames, or 5.1 s, just after the second pass. The first
    // combined mesh stays, so the count rises to 2.
    Frames(10);
    EXPECT_FALSE(late.Enabled()) << "the second pass takes what came after the first";
    EXPECT_EQ(CombinedMeshes(), 2);
}
