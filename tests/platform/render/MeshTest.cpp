#include <gtest/gtest.h>

#include "RenderWorld.h"

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace

TEST(Mesh, ProceduralMeshesHaveTheirDocumentedSizes) {
    struct Case {
        const char* name;
        Vector3 min, max;
    };
    const Case cases[] = {
        {"box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {"cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {"plane", {-5, 0, -5}, {5, 0, 5}},
        {"quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
        {"cone", {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
        {"ramp", {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
        {"ring", {-0.6f, -0.6f, -0.1f}, {0.6f, 0.6f, 0.1f}},
        {"coin", {-0.5f, -0.5f, -0.05f}, {0.5f, 0.5f, 0.05f}},
        {"gateFrame", {-1.5f, 0, -0.1f}, {1.5f, 3, 0.1f}},
        {"rig/head", {-0.25f, 0, -0.25f}, {0.25f, 0.5f, 0.25f}},
        {"rig/torso", {-0.25f, 0, -0.15f}, {0.25f, 0.7f, 0.15f}},
        {"rig/limb", {-0.08f, -1, -0.08f}, {0.08f, 0, 0.08f}},
        {"rig/joint", {-0.1f, -0.1f, -0.1f}, {0.1f, 0.1f, 0.1f}},
    };
    Engine engine;
    EXPECT_EQ(Meshes::Names().size(), std::size(cases)) << "every procedural mesh has a row here";
    for (const Case& c : cases) {
        std::shared_ptr<const Mesh> mesh = Meshes::Get(c.name);
        ASSERT_TRUE(mesh) << c.name;
        EXPECT_EQ(mesh->Name(), c.name);
        EXPECT_EQ(mesh->Check(), "") << c.name;
        EXPECT_GT(mesh->TriangleCount(), 0) << c.name;
        ExpectNear(mesh->Bounds().Min(), c.min, 0.02f, std::string(c.name) + " min");
        ExpectNear(mesh->Bounds().Max(), c.max, 0.02f, std::string(c.name) + " max");
        EXPECT_EQ(Meshes::Get(c.name), mesh) << "built once";
    }
    EXPECT_EQ(Meshes::Get("teapot"), nullptr);
}

// Every triangle of a convex primitive turns its front (clockwise seen from outside, the
// engine's convention) away from the middle, and its vertex normals agree.
TEST(Mesh, ConvexPrimitivesFaceOutwards) {
    Engine engine;
    for (const char* name : {"box", "sphere", "capsule", "cylinder", "cone", "coin", "rig/joint"}) {
        std::shared_ptr<const Mesh> mesh = Meshes::Get(name);
        const auto& v = mesh->Vertices();
        const auto& n = mesh->Normals();
        const auto& triangles = mesh->Triangles();
        Vector3 middle = mesh->Bounds().center;
        int wrong = 0;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            Vector3 a = v[triangles[i]], b = v[triangles[i + 1]], c = v[triangles[i + 2]];
            Vector3 face = Vec3::Cross(b - a, c - a);
            Vector3 centre = (a + b + c) / 3.0f;
            if (Vec3::Dot(face, centre - middle) <= 0) ++wrong;
            if (Vec3::Dot(face, n[triangles[i]]) <= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << name;
    }
    std::shared_ptr<const Mesh> box = Meshes::Get("box");
    EXPECT_EQ(box->VertexCount(), 24);
    EXPECT_EQ(box->TriangleCount(), 12);
}

TEST(Mesh, CombineKeepsOneSubMeshPerPieceInPlace) {
    Engine engine;
    std::shared_ptr<const Mesh> box = Meshes::Get("box");
    Mesh combined("Combined");
    combined.CombineMeshes({{box, 0, Mat4::TRS({10, 0, 0}, Quat::Identity(), {2, 2, 2})},
                            {nullptr, 0, Matrix4{1}},
                            {box, 0, Mat4::TRS({0, 5, 0}, Quat::Euler(0, 90, 0), {1, 1, 1})}},
                           false);
    EXPECT_EQ(combined.SubMeshCount(), 3);
    EXPECT_EQ(combined.VertexCount(), 48);
    EXPECT_EQ(combined.Triangles(0).size(), 36u);
    EXPECT_TRUE(combined.Triangles(1).empty()) << "an empty piece keeps its slot";
    EXPECT_EQ(combined.Triangles(2).size(), 36u);
    EXPECT_EQ(combined.Triangles(2).front(), 24u) << "the second box's indices point at its own vertices";
    ExpectNear(combined.Bounds().Min(), {-0.5f, -1, -1}, 1e-4f, "min");
    ExpectNear(combined.Bounds().Max(), {11, 5.5f, 1}, 1e-4f, "max");
    EXPECT_EQ(combined.Check(), "");
    // Normals turn with their piece and stay unit length under scale.
    for (int i = 24; i < 48; ++i) {
        Vector3 before = box->Normals()[size_t(i - 24)];
        ExpectNear(combined.Normals()[size_t(i)], Quat::Rotate(Quat::Euler(0, 90, 0), before), 1e-4f,
                   "normal");
    }
    EXPECT_NEAR(Vec3::Magnitude(combined.Normals()[0]), 1, 1e-5f);

    Mesh merged;
    merged.CombineMeshes({{box, 0, Matrix4{1}}, {box, 0, Matrix4{1}}});
    EXPECT_EQ(merged.SubMeshCount(), 1);
    EXPECT_EQ(merged.TriangleCount(), 24);
}

TEST(Mesh, BadTrianglesAreRefused) {
    Mesh mesh("Strip");
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    LogCapture log;
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 1));
    std::string said = log.Text();
    EXPECT_NE(said.find("past the 3 vertices"), std::string::npos) << said;
    EXPECT_NE(said.find("not a whole number of triangles"), std::string::npos) << said;
    EXPECT_NE(said.find("raise SetSubMeshCount first"), std::string::npos) << said;
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    mesh.RecalculateNormals();
    ExpectNear(mesh.Normals()[0], {0, 0, -1}, 1e-5f, "clockwise from -Z faces -Z");
}

TEST(Mesh, RendererBoundsAreInWorldSpace) {
    RenderWorld world;
    MeshRenderer& r = world.MakeRenderer("Pillar", "cylinder", world.Material("M"), {3, 0, 0});
    r.GetTransform().SetLocalScale({2, 1, 2});
    BoundingBox b = r.Bounds();
    ExpectNear(b.Min(), {2, -1, -1}, 1e-4f, "min");
    ExpectNear(b.Max(), {4, 1, 1}, 1e-4f, "max");
    r.GetTransform().SetEulerAngles({0, 0, 90});  // lying on its side: long along X
    ExpectNear(r.Bounds().Size(), {2, 2, 2}, 1e-4f, "turned");
}
