#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/FarScenery.h"
#include "core/MyMesh.h"
#include "core/SceneryFade.h"
#include "game/GameFixture.h"
#include "platform/render/Render.h"

using CombinedStreet = GameFixture;

// Of a street drawn as one mesh, only the building standing on the camera's line to the
// crowd is left out (its walls and its trim), the rest of the street still draws, and the
// building comes back once the line has moved off it.
TEST_F(CombinedStreet, TheFadeHidesOnlyTheBuildingInTheWay) {
    std::vector<MaterialRef> looks;
    for (const char* name : {"Walls", "Trim"}) {
        std::ofstream(dataDir + "/" + name + ".material") << "{}";
        std::string error;
        EXPECT_TRUE(looks.emplace_back().Assign(name, error)) << error;
    }
    GameObject& street = Create("Street");
    street.SetLayer(10);
    for (float x : {-10.0f, 0.0f, 10.0f}) {
        GameObject& building = engine.GetScene().CreateObject("Block", &street.GetTransform());
        building.SetLayer(10);
        building.GetTransform().SetLocalPosition({x, 0, 0});
        building.GetTransform().SetLocalScale({4, 6, 4});
        building.AddComponent<MeshFilter>().SetMesh(Meshes::Get("building/block"));
        building.AddComponent<MeshRenderer>().SetMaterials(looks);
    }
    street.AddComponent<MyMesh>();
    GameObject& eye = Create("Camera");
    eye.GetTransform().SetPosition({0, 3, -30});
    eye.AddComponent<Camera>();
    Frames(1);
    MeshRenderer& drawn = *street.GetComponent<MeshRenderer>();
    const size_t perBuilding = size_t(Meshes::Get("building/block")->TriangleCount());
    ASSERT_EQ(RenderSystem::Current().LastFrameStats().triangles, 3 * perBuilding);

    SceneryFade fade;
    const Vector3 camera{0, 3, -20}, crowd{0, 3, 20};
    ASSERT_EQ(FarScenery::OnLine(camera, crowd), "Street");
    fade.Clear(camera, crowd);
    EXPECT_EQ(fade.Hidden(), 2u) << "the middle building's two sub-meshes";
    for (int s = 0; s < 6; ++s) EXPECT_EQ(drawn.SubMeshShown(s), s / 2 != 1) << "sub-mesh " << s;
    EXPECT_TRUE(drawn.Enabled()) << "the street stays";
    EXPECT_EQ(FarScenery::OnLine(camera, crowd), "") << "nothing drawn is left on the line";
    Frames(1);
    EXPECT_EQ(RenderSystem::Current().LastFrameStats().triangles, 2 * perBuilding);

    fade.Clear(camera + Vector3{20, 0, 0}, crowd + Vector3{20, 0, 0});
    EXPECT_EQ(fade.Hidden(), 0u);
    for (int s = 0; s < 6; ++s) EXPECT_TRUE(drawn.SubMeshShown(s)) << "sub-mesh " << s;
}
