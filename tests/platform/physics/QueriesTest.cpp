/*
 * Casts rays and tests spheres against small scenes and checks which collider is found, where, and
 * in what order. Place makes an object at a position and layer, the test adds the collider, and
 * the static Physics calls then answer for the engine that is alive. Several tests query without a
 * step first, relying on new colliders being taken in by the query itself. Transforms changed
 * after a step are different: they stay unseen until the next step or SyncTransforms.
 */
#include <gtest/gtest.h>

#include "ContactLog.h"

namespace {

// Adds no collider, so the object is invisible to queries until the caller attaches one to the
// returned reference.
GameObject& Place(Engine& engine, const char* name, Vector3 at, int layer = 0) {
    GameObject& go = engine.GetScene().CreateObject(name);
    go.SetLayer(layer);
    go.GetTransform().SetPosition(at);
    return go;
}

}  // namespace

TEST(Physics, RaycastFindsTheNearestOfEveryShape) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        float expectedDistance;  // along +Z from (x, 0, 0) to a shape centred at z = 10
        Vector3 expectedNormal;
        // Shifts the ray sideways. The turned box needs it, because a ray at x = 0 would strike
        // its edge, where two faces meet and the normal is not clear.
        float x = 0;
    };
    const Case cases[] = {
        {"box",
         [](GameObject& g) {
             // Size is the full width, so the near face lies at 10 - 2 / 2 = 9.
             g.AddComponent<BoxCollider>().size = {2, 2, 2};
         },
         9,
         {0, 0, -1}},
        {"sphere", [](GameObject& g) { g.AddComponent<SphereCollider>().radius = 1.5f; }, 8.5f, {0, 0, -1}},
        {"capsule along Z",
         [](GameObject& g) {
             auto& c = g.AddComponent<CapsuleCollider>();
             // Direction 2 is the Z axis. The height includes the round caps, so the capsule
             // reaches 4 / 2 = 2 towards the ray and is hit at 8.
             c.direction = 2;
             c.height = 4;
         },
         8,
         {0, 0, -1}},
        {"capsule upright, hit on the side",
         [](GameObject& g) { g.AddComponent<CapsuleCollider>(); },
         9.5f,
         {0, 0, -1}},
        {"turned box",
         [](GameObject& g) {
             g.AddComponent<BoxCollider>();
             // Turned by 45 degrees, the unit box points an edge at the ray, 0.7071 before its
             // centre. At x = 0.1 the face has receded by another 0.1, giving 10 - 0.7071 + 0.1 =
             // 9.3929.
             g.GetTransform().SetEulerAngles({0, 45, 0});
         },
         10.1f - std::sqrt(0.5f),
         {std::sqrt(0.5f), 0, -std::sqrt(0.5f)},
         0.1f},
        {"scaled sphere",
         [](GameObject& g) {
             g.AddComponent<SphereCollider>();
             // A sphere stays round under uneven scale and takes the largest factor: 0.5 * 3 =
             // 1.5, so the hit is at 8.5 although the Z scale is 1.
             g.GetTransform().SetLocalScale({1, 3, 1});
         },
         8.5f,
         {0, 0, -1}},
        {"triangle facing the ray",
         [](GameObject& g) {
             // The order of the corners makes the normal point to -Z, towards the ray. The ray
             // passes through (0, 0), which lies on the long edge of the triangle, so a hit on an
             // edge has to count.
             g.AddComponent<MeshCollider>().SetMesh({{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}}, {0, 1, 2});
         },
         10,
         {0, 0, -1}},
        {"convex hull of a cube",
         [](GameObject& g) {
             auto& mesh = g.AddComponent<MeshCollider>();
             mesh.convex = true;
             std::vector<Vector3> corners;
             // The bits of i choose the signs of x, y and z: i = 5 gives (1, -1, 1). The hull is
             // built from the points alone, which is why the index list is empty.
             for (int i = 0; i < 8; ++i)
                 corners.push_back({i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f});
             mesh.SetMesh(corners, {});
         },
         9,
         {0, 0, -1}},
    };
    for (const Case& c : cases) {
        Engine engine;
        c.add(Place(engine, "Target", {0, 0, 10}));
        // A second box on the same line, so that a cast returning some hit instead of the nearest
        // would fail.
        Place(engine, "Behind", {0, 0, 20}).AddComponent<BoxCollider>();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({c.x, 0, 0}, {0, 0, 1}, hit)) << c.name;
        EXPECT_EQ(hit.collider->Name(), "Target") << c.name;
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f) << c.name;
        // The ray starts at z = 0 and runs along +Z, so the z of the point equals the distance.
        EXPECT_NEAR(hit.point.z, c.expectedDistance, 1e-3f) << c.name;
        EXPECT_NEAR(Vec3::Distance(hit.normal, c.expectedNormal), 0, 1e-3f) << c.name;
    }
}

// The four objects stand one behind the other, and each row filters out the nearer ones so that
// the expected one becomes the first hit.
TEST(Physics, RaycastFiltersByLayerTriggerAndDistance) {
    Engine engine;
    Place(engine, "Trigger", {0, 0, 5}).AddComponent<SphereCollider>().isTrigger = true;
    Place(engine, "OtherLayer", {0, 0, 10}, 9).AddComponent<SphereCollider>();
    Place(engine, "Wall", {0, 0, 15}).AddComponent<BoxCollider>();
    Place(engine, "Hidden", {0, 0, 20}, 2).AddComponent<BoxCollider>();  // the ignore-raycast layer
    struct Case {
        const char* name;
        float maxDistance;
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected;  // nullptr: no hit
    };
    const Case cases[] = {
        {"triggers seen by default", 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal,
         "Trigger"},
        {"triggers ignored", 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore,
         "OtherLayer"},
        {"layer masked out", 100, ~(1 << 9), QueryTriggerInteraction::Ignore, "Wall"},
        {"only layer 2", 100, 1 << 2, QueryTriggerInteraction::Ignore, "Hidden"},
        {"too short", 9, ~(1 << 9), QueryTriggerInteraction::Ignore, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 2 on purpose, as maxDistance must count in world units. In the
        // last row a reach of 9 ends before the wall's face at 14.5, whereas 9 * 2 = 18 would hit
        // it.
        bool found = Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(found, c.expected != nullptr) << c.name;
        if (found && c.expected) {
            EXPECT_EQ(hit.collider->Name(), c.expected) << c.name;
        }
    }
    // Changes what UseGlobal means, so it has to follow the table, whose first row expects
    // triggers to be seen.
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->Name(), "OtherLayer") << "the global switch";
}

// The ray starts at the centre of a sphere of radius 3 and leaves it at z = 3. That way out is not
// a hit, so the box ahead is found.
TEST(Physics, RaysStartingInsideDoNotSeeThatCollider) {
    Engine engine;
    Place(engine, "Around", {0, 0, 0}).AddComponent<SphereCollider>().radius = 3;
    Place(engine, "Ahead", {0, 0, 10}).AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->Name(), "Ahead");
}

TEST(Physics, RaycastAllListsEveryHitNearestFirst) {
    Engine engine;
    // Created out of order, so the sorted result cannot come from creation order. The near faces
    // are at 29.5, 9.5 and 19.5, and a reach of 25 drops the first.
    for (int z : {30, 10, 20}) Place(engine, "Box", {0, 0, float(z)}).AddComponent<BoxCollider>();
    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 25);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 19.5f, 1e-4f);
}

TEST(Physics, QueriesSeeTheLastStepUntilSynced) {
    Engine engine;
    GameObject& box = Place(engine, "Box", {0, 0, 10});
    box.AddComponent<BoxCollider>();
    // Fixes the box at z = 10 in the physics world. The move that follows changes only the
    // transform until the sync.
    Step(engine);
    box.GetTransform().SetPosition({0, 0, 50});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f) << "as the last step left it";
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 49.5f, 1e-4f);
}

// Touching comes before Inside in the result although Inside is nearer the centre: the order is
// that of creation, not of distance.
TEST(Physics, OverlapSphereFindsTouchingCollidersInCreationOrder) {
    Engine engine;
    Place(engine, "Far", {5, 0, 0}).AddComponent<SphereCollider>();
    Place(engine, "Touching", {1.4f, 0, 0}).AddComponent<SphereCollider>();  // 0.5 + 1 reaches 1.5
    Place(engine, "Inside", {0, 0, 0}).AddComponent<BoxCollider>().size = {0.1f, 0.1f, 0.1f};
    Place(engine, "Masked", {0, 0, 0}, 5).AddComponent<SphereCollider>();
    Place(engine, "Disabled", {0, 0, 0}).AddComponent<SphereCollider>().enabled = false;
    std::vector<std::string> names;
    // The mask leaves out layer 5, which drops Masked even though it sits at the very centre.
    for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 1, ~(1 << 5))) names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Touching", "Inside"}));
    EXPECT_FALSE(Physics::CheckSphere({10, 0, 0}, 1));
}

// Each setting is written with the layers one way round and read the other way. SetLayerCollision
// takes the opposite sense to IgnoreLayerCollision: true means that the layers do meet.
TEST(Physics, LayerMatrixIsSymmetricAndChecked) {
    Engine engine;
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(19, 12));
    Physics::IgnoreLayerCollision(19, 12);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 19));
    Physics::SetLayerCollision(12, 19, true);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(19, 12));
    LogCapture capture;
    // 32 is one past the last layer, and the call is expected to report that in the log. The
    // capture starts just before it.
    Physics::IgnoreLayerCollision(32, 0);
    EXPECT_NE(capture.Text().find("layers are 0 to 31"), std::string::npos);
}
