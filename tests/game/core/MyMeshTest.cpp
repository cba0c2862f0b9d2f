#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/MyMesh.h"
#include "game/GameFixture.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"

namespace {

// A group of scenery turned and moved off the origin, so that a piece only lands where its
// building stood if the group's own placement is taken out.
class SceneryGroup : public GameFixture {
protected:
    SceneryGroup() {
        for (const char* name : {"Stone", "Red", "Green", "Blue"}) {
            std::ofstream(dataDir + "/" + name + ".material") << "{}";
            std::string error;
            EXPECT_TRUE(materials.emplace_back().Assign(name, error)) << error;
        }
        group = &Create("Block");
        group->GetTransform().SetPosition({5, 0, 0});
        group->GetTransform().SetEulerAngles({0, 90, 0});
    }

    MeshRenderer& Piece(GameObject& object, const MaterialRef& material) {
        object.AddComponent<MeshFilter>().SetMesh(Meshes::Get("box"));
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(material);
        return renderer;
    }
    GameObject& Child(const std::string& name, Vector3 at, Transform& parent) {
        GameObject& child = engine.GetScene().CreateObject(name, &parent);
        child.GetTransform().SetLocalPosition(at);
        return child;
    }
    const Mesh& Combined() const { return *group->GetComponent<MeshFilter>()->GetMesh(); }

    std::vector<MaterialRef> materials;
    GameObject* group = nullptr;
};

}  // namespace

// The group's own box and three children of three materials (one nested under another)
// become the group's mesh "Combined": four sub-meshes in hierarchy order, the own one
// first, each where its box stood; a holder without a renderer adds nothing.
TEST_F(SceneryGroup, ChildrenBecomeSubMeshesOfTheGroupInHierarchyOrder) {
    MeshRenderer& own = Piece(*group, materials[0]);
    MeshRenderer& a = Piece(Child("A", {2, 0, 0}, group->GetTransform()), materials[1]);
    GameObject& bObject = Child("B", {4, 0, 0}, group->GetTransform());
    MeshRenderer& b = Piece(bObject, materials[2]);
    MeshRenderer& c = Piece(Child("C", {0, 2, 0}, bObject.GetTransform()), materials[3]);
    Child("Holder", {10, 0, 0}, group->GetTransform()).AddComponent<MeshFilter>().SetMesh(Meshes::Get("box"));
    group->AddComponent<MyMesh>();
    Frames(1);

    EXPECT_EQ(Combined().Name(), "Combined");
    ASSERT_EQ(Combined().SubMeshCount(), 4);
    EXPECT_EQ(Combined().VertexCount(), 4 * Meshes::Get("box")->VertexCount()) << "the holder adds no vertex";
    EXPECT_EQ(own.SharedMaterials(), materials);
    EXPECT_TRUE(own.Enabled());
    for (MeshRenderer* source : {&a, &b, &c})
        EXPECT_FALSE(source->Enabled()) << source->GetGameObject().Name();
    struct Case {
        const char* piece;
        Vector3 centre;  // in the group's space
    };
    const Case cases[] = {{"own", {0, 0, 0}}, {"A", {2, 0, 0}}, {"B", {4, 0, 0}}, {"C", {4, 2, 0}}};
    for (int s = 0; s < 4; ++s) {
        Vector3 centre = Combined().SourceBounds(s).center;
        EXPECT_LT(Vec3::Distance(centre, cases[s].centre), 1e-4f) << cases[s].piece;
        EXPECT_EQ(Combined().Triangles(s).size(), Meshes::Get("box")->Triangles(0).size()) << cases[s].piece;
    }
    EXPECT_NEAR(Combined().Bounds().Max().x, 4.5f, 1e-4f) << "nothing where the holder stood";

    // One object drawn, in one call a material.
    GameObject& eye = Create("Camera");
    eye.GetTransform().SetPosition({5, 1, -20});
    eye.AddComponent<Camera>();
    Frames(1);
    const RenderStats& stats = RenderSystem::Current().LastFrameStats();
    EXPECT_EQ(stats.renderersDrawn, 1u);
    EXPECT_EQ(stats.drawCalls, 4u);
    for (const DrawBatch& batch : RenderSystem::Current().FrameLists()[0].batches)
        EXPECT_EQ(batch.mesh->Name(), "Combined");
}

// A group with no mesh or renderer of its own (the level's street) gets them; its mesh
// collider takes the combined triangles, so a ray meets the group where a child stood
// and nothing where none did.
TEST_F(SceneryGroup, AGroupWithoutARendererDrawsAndItsColliderTakesTheCombinedMesh) {
    Piece(Child("A", {2, 0, 0}, group->GetTransform()), materials[1]);
    Piece(Child("B", {-3, 0, 0}, group->GetTransform()), materials[2]);
    MeshCollider& collider = group->AddComponent<MeshCollider>();
    group->AddComponent<MyMesh>();
    Frames(1);
    MeshRenderer* drawn = group->GetComponent<MeshRenderer>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->Enabled());
    EXPECT_EQ(drawn->SharedMaterials(), (std::vector<MaterialRef>{materials[1], materials[2]}));
    EXPECT_EQ(collider.Vertices().size(), size_t(Combined().VertexCount()));
    EXPECT_EQ(collider.Triangles().size(), size_t(Combined().TriangleCount()) * 3);
    Physics::SyncTransforms();
    // The group is turned 90 degrees: its +X runs along the world's -Z.
    struct Case {
        const char* what;
        float z;
        bool hits;
    };
    for (const Case& c : {Case{"where A stood", -2, true}, Case{"where B stood", 3, true},
                          Case{"between them", 0.5f, false}}) {
        RaycastHit hit;
        bool hits = Physics::Raycast({15, 0, c.z}, {-1, 0, 0}, hit, 30);
        EXPECT_EQ(hits, c.hits) << c.what;
        if (!hits || !c.hits) continue;
        EXPECT_EQ(hit.collider, &collider) << c.what;
        EXPECT_NEAR(hit.point.x, 5.5f, 1e-3f) << c.what << ": the near face of its box";
    }
}
