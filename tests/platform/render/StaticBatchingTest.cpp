/*
 * Checks how StaticBatching::Combine merges the renderers below a root into combined meshes held
 * by new child objects. The first test looks at the geometry and pose of one merged mesh, the
 * second at how renderers are grouped and what a repeated call picks up. Combine returns the
 * number of meshes it made and disables the originals, which is how the drawn result avoids
 * showing them twice.
 */
#include <gtest/gtest.h>

#include "RenderWorld.h"

TEST(StaticBatching, BoxesOfOneMaterialBecomeOneMeshInRootSpace) {
    RenderWorld world;
    world.MakeCamera({0, 0, -30});
    MaterialRef stone = world.Material("Stone");
    GameObject& root = world.GetScene().CreateObject("Town");
    root.GetTransform().SetPosition({100, 0, 0});
    root.GetTransform().SetEulerAngles({0, 90, 0});
    std::vector<MeshRenderer*> houses;
    const int count = 6;
    for (int i = 0; i < count; ++i) {
        houses.push_back(
            &world.MakeRenderer("House" + std::to_string(i), "box", stone, {0, 0, 0}, &root.GetTransform()));
        // Set locally because MakeRenderer places in world space, and the root is both moved and
        // turned.
        houses.back()->GetTransform().SetLocalPosition({float(i) * 2, 0, 0});
    }
    EXPECT_EQ(StaticBatching::Combine(root), 1);
    for (MeshRenderer* house : houses) EXPECT_FALSE(house->Enabled()) << "the originals stop drawing";
    ASSERT_EQ(root.GetTransform().ChildCount(), count + 1);
    // The holder is added behind the six houses, so its index is count.
    GameObject& holder = root.GetTransform().GetChild(count)->GetGameObject();
    EXPECT_EQ(holder.Name(), "Combined Mesh (root: Town)");
    std::shared_ptr<const Mesh> combined = holder.GetComponent<MeshFilter>()->GetMesh();
    ASSERT_TRUE(combined);
    // A box has 24 vertices, four for each of its six faces, so six boxes give 144.
    EXPECT_EQ(combined->VertexCount(), count * 24);
    // In the root's own space, whatever the root's pose.
    EXPECT_NEAR(combined->Bounds().Min().x, -0.5f, 1e-4f);
    // The last house is centred at 5 * 2 = 10 and reaches half a unit further, to 10.5.
    EXPECT_NEAR(combined->Bounds().Max().x, (count - 1) * 2 + 0.5f, 1e-4f);
    EXPECT_EQ(holder.GetComponent<MeshRenderer>()->SharedMaterial(), stone);
    // It sits where the houses stood.
    BoundingBox drawn = holder.GetComponent<MeshRenderer>()->Bounds();
    EXPECT_NEAR(drawn.center.x, 100, 1e-3f);
    // The row spans -0.5 to 10.5 in root space, so its centre is at 5, which the root's turn
    // carries to z -5 and its position to x 100.
    EXPECT_NEAR(drawn.center.z, -5, 1e-3f);  // yawed 90: the row runs along -Z
}

TEST(StaticBatching, MaterialsAndLayersStaySeparateAndOnlyNewSceneryJoinsLater) {
    RenderWorld world;
    MaterialRef stone = world.Material("Stone"),
                glass = world.Material("Glass", R"({"shader": "transparent"})");
    GameObject& root = world.GetScene().CreateObject("Block");
    world.MakeRenderer("A", "box", stone, {0, 0, 0}, &root.GetTransform());
    world.MakeRenderer("B", "box", stone, {2, 0, 0}, &root.GetTransform());
    world.MakeRenderer("C", "quad", glass, {4, 0, 0}, &root.GetTransform());
    world.MakeRenderer("Far", "box", stone, {6, 0, 0}, &root.GetTransform()).GetGameObject().SetLayer(10);
    MeshRenderer& hidden = world.MakeRenderer("Hidden", "box", stone, {8, 0, 0}, &root.GetTransform());
    // An inactive object is left out of the first call and keeps its renderer for a later one.
    hidden.GetGameObject().SetActive(false);
    EXPECT_EQ(StaticBatching::Combine(root), 3);  // stone on layer 0, glass, stone on layer 10
    EXPECT_EQ(StaticBatching::Combine(root), 0) << "a second call finds nothing new";
    hidden.GetGameObject().SetActive(true);
    // Only the newly shown box is left to merge. It gets a mesh of its own instead of joining the
    // existing stone one, hence 3 + 1 = 4 draw calls below.
    EXPECT_EQ(StaticBatching::Combine(root), 1);
    world.MakeCamera({4, 0, -20});
    world.engine.Frame(0.02f);
    EXPECT_EQ(RenderSystem::Current().LastFrameStats().drawCalls, 4u);
}
