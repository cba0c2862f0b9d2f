/*
 * Checks the built-in meshes and the operations on Mesh: sizes, winding, normals, combining, the
 * refusal of bad indices and a renderer's world bounds. The tests fetch shared meshes by name
 * through Meshes::Get, mostly with an Engine alive in the test, and read them as flat index lists,
 * three indices to a triangle. Front faces follow one rule throughout: the cross product of (b -
 * a) and (c - a) points out of the front. The combine tests build on the plain box (24 vertices,
 * 12 triangles), so a change to that box shifts their expected counts too.
 */
#include <gtest/gtest.h>

#include "RenderWorld.h"

namespace {

// Compares axis by axis with non-fatal checks, so one failure reports each axis that is off and
// the caller carries on. The tolerance is absolute, not a share of the size.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace

TEST(Mesh, ProceduralMeshesHaveTheirDocumentedSizes) {
    // Corners of the mesh's own bounding box, before any object's transform. Flat meshes repeat a
    // value, as the plane does with y 0 in both corners.
    struct Case {
        const char* name;
        Vector3 min, max;
    };
    // Holds one row per registered name. A repeated row would upset the count compared below, or
    // hide a mesh that has no row.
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
        {"rig/bead", {-0.38f, -0.5f, -0.43f}, {0.38f, 0.5f, 0.43f}},
        {"rig/chest", {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
        {"rig/stick", {-0.35f, -1, -0.35f}, {0.35f, 0, 0.35f}},
        {"rig/beadLow", {-0.43f, -0.5f, -0.5f}, {0.43f, 0.5f, 0.5f}},
        {"rig/chestLow", {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
        {"rig/stickLow", {-0.43f, -1, -0.5f}, {0.43f, 0, 0.25f}},
        // What characters wear, round the unit head or on the unit torso.
        {"rig/wear/headband", {-0.54f, -0.36f, -0.56f}, {0.54f, 0.22f, 0.54f}},
        {"rig/wear/headbandLow", {-0.53f, 0.01f, -0.53f}, {0.53f, 0.23f, 0.53f}},
        {"rig/wear/cap", {-0.55f, 0.10f, -0.55f}, {0.55f, 0.38f, 0.83f}},
        {"rig/wear/capLow", {-0.54f, 0.10f, -0.54f}, {0.54f, 0.38f, 0.54f}},
        {"rig/wear/hair", {-0.22f, 0.03f, -0.91f}, {0.22f, 1, 0.41f}},
        {"rig/wear/hairLow", {-0.19f, 0.35f, -0.55f}, {0.19f, 1, 0.17f}},
        {"rig/wear/horns", {-0.61f, 0.26f, -0.13f}, {0.61f, 0.86f, 0.13f}},
        {"rig/wear/hornsLow", {-0.61f, 0.26f, -0.06f}, {0.61f, 0.86f, 0.13f}},
        {"rig/wear/cape", {-0.68f, -0.56f, -0.86f}, {0.68f, 1.05f, -0.55f}},
        {"rig/wear/capeLow", {-0.62f, -0.55f, -0.70f}, {0.62f, 1.05f, -0.54f}},
        {"rig/wear/helmet", {-0.60f, -0.46f, -0.63f}, {0.60f, 0.81f, 0.57f}},
        {"rig/wear/helmetLow", {-0.59f, -0.32f, -0.53f}, {0.59f, 0.68f, 0.59f}},
        {"rig/wear/backpack", {-0.40f, 0.19f, -1.40f}, {0.40f, 1.10f, -0.50f}},
        {"rig/wear/backpackLow", {-0.38f, 0.19f, -1.40f}, {0.38f, 0.91f, -0.50f}},
        {"rig/wear/crown", {-0.42f, 0.40f, -0.38f}, {0.42f, 0.90f, 0.44f}},
        {"rig/wear/crownLow", {-0.38f, 0.40f, -0.32f}, {0.38f, 0.70f, 0.40f}},
        {"weapon/low", {-0.04f, -0.01f, -0.3f}, {0.04f, 0.07f, 0.12f}},
        {"blobShadow", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
        {"weapon/waterGun", {-0.06f, -0.15f, -0.07f}, {0.06f, 0.2f, 0.36f}},
        {"weapon/submachine", {-0.03f, -0.15f, -0.08f}, {0.03f, 0.07f, 0.36f}},
        {"weapon/shotgun", {-0.04f, -0.15f, -0.22f}, {0.04f, 0.07f, 0.52f}},
        {"weapon/gatling", {-0.08f, -0.07f, -0.1f}, {0.08f, 0.07f, 0.54f}},
        {"weapon/pulse", {-0.05f, -0.15f, -0.07f}, {0.05f, 0.09f, 0.29f}},
        {"weapon/carbine", {-0.03f, -0.15f, -0.23f}, {0.03f, 0.12f, 0.47f}},
        {"weapon/machineGun", {-0.04f, -0.15f, -0.1f}, {0.11f, 0.08f, 0.62f}},
        {"weapon/rocket", {-0.06f, -0.15f, -0.3f}, {0.06f, 0.14f, 0.64f}},
        {"prop/bomb", {-0.48f, -0.5f, -0.48f}, {0.48f, 0.62f, 0.48f}},
        {"prop/bullet", {-0.05f, -0.05f, -0.15f}, {0.05f, 0.05f, 0.15f}},
        {"track/road", {-0.5f, -0.3f, -0.5f}, {0.5f, 0.04f, 0.5f}},
        {"gate/frame", {-1.52f, 0, -0.12f}, {1.52f, 3.01f, 0.12f}},
        {"gate/board", {-0.89f, -0.55f, -0.03f}, {0.89f, 0.55f, 0.07f}},
        {"barrier/wall", {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
        {"barrier/fence", {-1, 0, -0.05f}, {1, 0.9f, 0.05f}},
        {"obstacle/blade", {-0.52f, -0.52f, -0.04f}, {0.52f, 0.52f, 0.04f}},
        {"obstacle/fan", {-0.82f, -0.82f, -0.08f}, {0.82f, 0.82f, 0.08f}},
        {"obstacle/hammer", {-0.25f, -1.9f, -0.45f}, {0.25f, 0, 0.45f}},
        {"obstacle/pendulum", {-0.35f, -2.55f, -0.35f}, {0.35f, 0, 0.35f}},
        {"obstacle/ironBall", {-0.72f, -0.72f, -0.72f}, {0.72f, 0.72f, 0.72f}},
        {"obstacle/mallet", {-0.45f, -1.79f, -0.3f}, {0.45f, 0, 0.3f}},
        {"obstacle/millstone", {-0.15f, -0.5f, -0.5f}, {0.15f, 0.5f, 0.5f}},
        {"obstacle/pinball", {-0.52f, 0, -0.52f}, {0.52f, 0.56f, 0.52f}},
        {"obstacle/column", {-1.2f, 0, -1.2f}, {1.2f, 2, 1.2f}},
        {"obstacle/trapdoor", {-0.54f, -0.07f, -0.54f}, {0.54f, 0.01f, 0.54f}},
        {"obstacle/footbridge", {-0.53f, -0.04f, -2}, {0.53f, 0.42f, 2}},
        {"vehicle/truck", {-1.23f, 0.45f, -2.77f}, {1.23f, 2.15f, 2.77f}},
        {"vehicle/truckParts", {-1.21f, 0, -2.67f}, {1.21f, 1.92f, 2.75f}},
        {"car", {-0.52f, 0, -1}, {0.52f, 0.9f, 1}},
        {"building/block", {-0.53f, 0, -0.53f}, {0.53f, 1.04f, 0.53f}},
        {"building/tower", {-0.5f, 0, -0.5f}, {0.5f, 3.8f, 0.5f}},
        {"scenery/tree", {-0.52f, 0, -0.6f}, {0.52f, 1.95f, 0.6f}},
        {"scenery/pine", {-0.54f, 0, -0.5f}, {0.54f, 2, 0.55f}},
        {"scenery/hill", {-0.45f, -0.23f, -0.48f}, {0.45f, 0.23f, 0.48f}},
        {"scenery/cloud", {-0.78f, -0.5f, -0.5f}, {0.86f, 0.5f, 0.5f}},
        {"scenery/rock", {-0.35f, -0.09f, -0.38f}, {0.42f, 0.49f, 0.34f}},
    };
    Engine engine;
    // Catches a mesh that was registered without a row. The check is non-fatal, so the loop still
    // tests the rows that exist.
    EXPECT_EQ(Meshes::Names().size(), std::size(cases)) << "every procedural mesh has a row here";
    for (const Case& c : cases) {
        std::shared_ptr<const Mesh> mesh = Meshes::Get(c.name);
        // Fatal, because the lines below dereference the mesh. A missing name therefore ends the
        // test and leaves later rows unchecked.
        ASSERT_TRUE(mesh) << c.name;
        EXPECT_EQ(mesh->Name(), c.name);
        EXPECT_EQ(mesh->Check(), "") << c.name;
        EXPECT_GT(mesh->TriangleCount(), 0) << c.name;
        // The table is rounded to about two decimals and the tolerance of 0.02 covers that: a row
        // of 0.53 accepts 0.51 to 0.55. Larger changes of shape need a new row value.
        ExpectNear(mesh->Bounds().Min(), c.min, 0.02f, std::string(c.name) + " min");
        ExpectNear(mesh->Bounds().Max(), c.max, 0.02f, std::string(c.name) + " max");
        // Compares shared pointers, so the second lookup must return the very same object; an
        // equal copy would fail.
        EXPECT_EQ(Meshes::Get(c.name), mesh) << "built once";
    }
    EXPECT_EQ(Meshes::Get("teapot"), nullptr);
}

// Every triangle of a convex primitive turns its front (clockwise seen from outside, the
// engine's convention) away from the middle, and its vertex normals agree.
TEST(Mesh, ConvexPrimitivesFaceOutwards) {
    Engine engine;
    // Only convex shapes can be listed. In a shape with a hollow, correct triangles may face the
    // middle and would be counted as wrong.
    for (const char* name : {"box", "sphere", "capsule", "cylinder", "cone", "coin", "rig/joint", "rig/bead",
                             "rig/chest", "rig/beadLow", "rig/chestLow"}) {
        std::shared_ptr<const Mesh> mesh = Meshes::Get(name);
        const auto& v = mesh->Vertices();
        const auto& n = mesh->Normals();
        const auto& triangles = mesh->Triangles();
        // Uses the centre of the bounds, not the origin. The cone stands on y 0, so seen from the
        // origin its base triangles would give a dot product of 0 and count as wrong; from y 0.5
        // they face clearly away.
        Vector3 middle = mesh->Bounds().center;
        int wrong = 0;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            Vector3 a = v[triangles[i]], b = v[triangles[i + 1]], c = v[triangles[i + 2]];
            // For corners (0,0,0), (0,1,0), (1,0,0), clockwise seen from -Z, this gives (0,0,-1).
            // Swapping the two edges would flip the result and fail correct meshes.
            Vector3 face = Vec3::Cross(b - a, c - a);
            Vector3 centre = (a + b + c) / 3.0f;
            // Zero counts as wrong too, so a triangle without area, whose cross product is zero,
            // is caught here and again in the next check.
            if (Vec3::Dot(face, centre - middle) <= 0) ++wrong;
            // Only the first corner's normal is read, and it need only lie on the face's side.
            // Smooth normals that lean away from the flat face still pass.
            if (Vec3::Dot(face, n[triangles[i]]) <= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << name;
    }
    std::shared_ptr<const Mesh> box = Meshes::Get("box");
    // Four vertices for each of six faces: corners are not shared between faces, so each face can
    // keep its own flat normal. Two triangles a face make 12.
    EXPECT_EQ(box->VertexCount(), 24);
    EXPECT_EQ(box->TriangleCount(), 12);
}

// The far body's chest and weapon are seen from above only: they keep their top and all
// four sides (ten triangles) but turn no face to the ground.
TEST(Mesh, FarBodyPartsAreOpenOnlyBelow) {
    Engine engine;
    for (const char* name : {"rig/chestLow", "weapon/low"}) {
        std::shared_ptr<const Mesh> mesh = Meshes::Get(name);
        const auto& v = mesh->Vertices();
        const auto& triangles = mesh->Triangles();
        int up = 0, down = 0, sides = 0;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            Vector3 a = v[triangles[i]], b = v[triangles[i + 1]], c = v[triangles[i + 2]];
            Vector3 face = Vec3::Normalized(Vec3::Cross(b - a, c - a));
            // The face is unit length, so y is the cosine of its angle to straight up. Above 0.99
            // means within about 8 degrees; steeper slopes count as sides.
            if (face.y > 0.99f)
                ++up;
            else if (face.y < -0.99f)
                ++down;
            else
                ++sides;
        }
        // A closed box has 12 triangles. Without the two below, 2 on top and 2 on each of four
        // sides remain.
        EXPECT_EQ(up, 2) << name;
        EXPECT_EQ(down, 0) << name;
        EXPECT_EQ(sides, 8) << name;
    }
}

TEST(Mesh, CombineKeepsOneSubMeshPerPieceInPlace) {
    Engine engine;
    std::shared_ptr<const Mesh> box = Meshes::Get("box");
    Mesh combined("Combined");
    // The first box, doubled, spans x 9 to 11 and -1 to 1 in y and z. The second, at y 5, spans
    // 4.5 to 5.5 in y. Their union gives the bounds expected below. The closing false keeps each
    // piece as its own sub-mesh.
    combined.CombineMeshes({{box, 0, Mat4::TRS({10, 0, 0}, Quat::Identity(), {2, 2, 2})},
                            {nullptr, 0, Matrix4{1}},
                            {box, 0, Mat4::TRS({0, 5, 0}, Quat::Euler(0, 90, 0), {1, 1, 1})}},
                           false);
    EXPECT_EQ(combined.SubMeshCount(), 3);
    EXPECT_EQ(combined.VertexCount(), 48);
    EXPECT_EQ(combined.Triangles(0).size(), 36u);
    EXPECT_TRUE(combined.Triangles(1).empty()) << "an empty piece keeps its slot";
    EXPECT_EQ(combined.Triangles(2).size(), 36u);
    // The first box took vertices 0 to 23, so the second's indices are shifted by 24. The null
    // piece adds no vertices and so no shift.
    EXPECT_EQ(combined.Triangles(2).front(), 24u) << "the second box's indices point at its own vertices";
    ExpectNear(combined.Bounds().Min(), {-0.5f, -1, -1}, 1e-4f, "min");
    ExpectNear(combined.Bounds().Max(), {11, 5.5f, 1}, 1e-4f, "max");
    EXPECT_EQ(combined.Check(), "");
    // Normals turn with their piece and stay unit length under scale.
    for (int i = 24; i < 48; ++i) {
        // Vertices keep their order within a piece, so combined vertex i comes from box vertex i -
        // 24.
        Vector3 before = box->Normals()[size_t(i - 24)];
        ExpectNear(combined.Normals()[size_t(i)], Quat::Rotate(Quat::Euler(0, 90, 0), before), 1e-4f,
                   "normal");
    }
    // Taken from the first box, whose scale is 2: a normal that carried the scale along would have
    // length 2.
    EXPECT_NEAR(Vec3::Magnitude(combined.Normals()[0]), 1, 1e-5f);

    Mesh merged;
    // Without the false argument the pieces merge into one sub-mesh. Both boxes stand in the same
    // place and still give 12 + 12 triangles, as overlap is not removed.
    merged.CombineMeshes({{box, 0, Matrix4{1}}, {box, 0, Matrix4{1}}});
    EXPECT_EQ(merged.SubMeshCount(), 1);
    EXPECT_EQ(merged.TriangleCount(), 24);
}

// A building of two sub-meshes (walls and trim) placed twice: each placement's sub-meshes
// share its vertices, and every sub-mesh reads the box of the whole building it came from.
TEST(Mesh, CombineKeepsWhereEachSubMeshCameFrom) {
    Engine engine;
    std::shared_ptr<const Mesh> block = Meshes::Get("building/block");
    // Fatal, because the pieces below name sub-mesh 1 of this mesh.
    ASSERT_EQ(block->SubMeshCount(), 2);
    Matrix4 left = Mat4::TRS({-12, 0, 0}, Quat::Identity(), {4, 6, 4});
    Matrix4 right = Mat4::TRS({12, 0, 0}, Quat::Identity(), {4, 6, 4});
    Mesh street("Combined");
    // Piece order sets the sub-mesh numbers: 0 and 1 are the left building, 2 and 3 the right. The
    // two pieces of a building have the same mesh and matrix, which is what lets them share
    // vertices.
    street.CombineMeshes({{block, 0, left}, {block, 1, left}, {block, 0, right}, {block, 1, right}}, false);
    ASSERT_EQ(street.SubMeshCount(), 4);
    EXPECT_EQ(street.VertexCount(), 2 * block->VertexCount())
        << "a placement's sub-meshes share its vertices";
    EXPECT_EQ(street.TriangleCount(), 2 * block->TriangleCount());
    EXPECT_EQ(street.Check(), "");
    ASSERT_TRUE(street.HasSources());
    BoundingBox leftBox = block->Bounds().Transformed(left), rightBox = block->Bounds().Transformed(right);
    struct Case {
        int subMesh;
        BoundingBox expected;
    };
    // Sub-meshes 0 and 1 both expect the full left box, even where a sub-mesh's own triangles
    // would fill less of it.
    for (const Case& c : {Case{0, leftBox}, Case{1, leftBox}, Case{2, rightBox}, Case{3, rightBox}}) {
        ExpectNear(street.SourceBounds(c.subMesh).Min(), c.expected.Min(), 1e-4f, "min");
        ExpectNear(street.SourceBounds(c.subMesh).Max(), c.expected.Max(), 1e-4f, "max");
    }
    EXPECT_FALSE(block->HasSources());
    ExpectNear(block->SourceBounds(1).Max(), block->Bounds().Max(), 1e-6f, "a plain mesh reads its own box");
    // Hands back a copy of the same positions. Equal values still drop the sources, so the call
    // itself ends the link to the combine.
    street.SetVertices(std::vector<Vector3>(street.Vertices()));
    EXPECT_FALSE(street.HasSources()) << "new vertices are no longer the combine's";
}

TEST(Mesh, BadTrianglesAreRefused) {
    Mesh mesh("Strip");
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    // Must exist before the refused calls, as their messages are read from it.
    LogCapture log;
    // Three faults, one a line: index 3 where 0 to 2 are valid, two indices instead of a multiple
    // of three, and sub-mesh 1 while only sub-mesh 0 exists.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 1));
    std::string said = log.Text();
    EXPECT_NE(said.find("past the 3 vertices"), std::string::npos) << said;
    EXPECT_NE(said.find("not a whole number of triangles"), std::string::npos) << said;
    EXPECT_NE(said.find("raise SetSubMeshCount first"), std::string::npos) << said;
    // Refusals leave the mesh usable: a valid list is still accepted afterwards.
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    mesh.RecalculateNormals();
    ExpectNear(mesh.Normals()[0], {0, 0, -1}, 1e-5f, "clockwise from -Z faces -Z");
}

TEST(Mesh, RendererBoundsAreInWorldSpace) {
    RenderWorld world;
    MeshRenderer& r = world.MakeRenderer("Pillar", "cylinder", world.Material("M"), {3, 0, 0});
    r.GetTransform().SetLocalScale({2, 1, 2});
    // The cylinder's half-size (0.5, 1, 0.5) times the scale (2, 1, 2) is 1 on each axis; around x
    // 3 that gives 2 to 4.
    BoundingBox b = r.Bounds();
    ExpectNear(b.Min(), {2, -1, -1}, 1e-4f, "min");
    ExpectNear(b.Max(), {4, 1, 1}, 1e-4f, "max");
    r.GetTransform().SetEulerAngles({0, 0, 90});  // lying on its side: long along X
    // Scale applies before the turn, so the box is already 2 on each side and a quarter turn keeps
    // it so. Turning first would give (4, 1, 2). The bounds are read anew and follow the
    // transform.
    ExpectNear(r.Bounds().Size(), {2, 2, 2}, 1e-4f, "turned");
}
