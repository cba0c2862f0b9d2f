/*
 * Checks a scene object's position, rotation, scale, parenting and sibling order against results
 * worked out by hand. Each test starts its own Engine, creates objects in that engine's scene and
 * holds references to their transforms. It then changes them through the setters and reads them
 * back in world or local space. Within a test the steps build on each other, so moving or dropping
 * one changes the numbers expected further down.
 */
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/log/Log.h"

namespace {

// Compares each component on its own with a tolerance of 1e-4, which absorbs the rounding of
// trigonometry and matrix work. EXPECT rather than ASSERT lets a failing direction still report
// the ones after it, with the label telling them apart.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace

TEST(Transform, DirectionsFollowTheHouseConventions) {
    Engine engine;
    Transform& t = engine.GetScene().CreateObject("T").GetTransform();
    struct Case {
        Vector3 euler;
        Vector3 forward, right, up;
    };
    // Angles are pitch, yaw, roll in degrees. In the last row pitch 90 sends up to (0,0,1) and yaw
    // 90 then carries that to (1,0,0), while forward, already at (0,-1,0), lies on the yaw axis
    // and stays. The opposite order would give other vectors.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},    // yaw +90 turns forward into +X
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},    // pitch +90 looks down
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},    // roll +90
        {{90, 90, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}},  // Ry * Rx: pitch first, then yaw
    };
    for (const Case& c : cases) {
        t.SetEulerAngles(c.euler);
        std::string what = "euler " + std::to_string(c.euler.x) + "," + std::to_string(c.euler.y) + "," +
                           std::to_string(c.euler.z);
        ExpectNear(t.Forward(), c.forward, what + " forward");
        ExpectNear(t.Right(), c.right, what + " right");
        ExpectNear(t.Up(), c.up, what + " up");
    }
}

TEST(Transform, ParentsComposePositionRotationAndScale) {
    Engine engine;
    Scene& s = engine.GetScene();
    Transform& parent = s.CreateObject("P").GetTransform();
    Transform& child = s.CreateObject("C", &parent).GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    // Local +Z of a parent yawed 90 and scaled 2 is 2 units along world +X.
    ExpectNear(child.Position(), {12, 0, 0}, "child world position");
    // (1,0,0) is scaled to (2,0,0), yawed to (0,0,-2) and then moved by the parent's position to
    // (10,0,-2).
    ExpectNear(parent.TransformPoint({1, 0, 0}), {10, 0, -2}, "TransformPoint");
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1}, "InverseTransformPoint");
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0}, "TransformDirection ignores scale");
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0}, "TransformVector applies scale");
    ExpectNear(child.LossyScale(), {2, 2, 2}, "lossy scale");

    // The world offset from the parent is (0,4,0). The yaw leaves it alone and the scale of 2
    // halves it, hence a local position of (0,2,0).
    child.SetPosition({10, 4, 0});
    ExpectNear(child.LocalPosition(), {0, 2, 0}, "SetPosition writes the local position through the parent");
}

TEST(Transform, SetParentKeepsWorldOrLocal) {
    Engine engine;
    Scene& s = engine.GetScene();
    Transform& parent = s.CreateObject("P").GetTransform();
    parent.SetPosition({0, 0, 5});
    parent.SetEulerAngles({0, 180, 0});
    Transform& a = s.CreateObject("A").GetTransform();
    a.SetPosition({1, 0, 0});
    a.SetParent(&parent, true);
    ExpectNear(a.Position(), {1, 0, 0}, "keepWorld keeps the world position");
    // The world offset from the parent is (1,0,-5), and undoing the 180 degree yaw flips both x
    // and z to give (-1,0,5).
    ExpectNear(a.LocalPosition(), {-1, 0, 5}, "the local position is seen from the turned parent");
    ExpectNear(a.Forward(), {0, 0, 1}, "and the world rotation");

    Transform& b = s.CreateObject("B").GetTransform();
    b.SetPosition({1, 0, 0});
    // The local (1,0,0) now goes through the parent: the half turn makes it (-1,0,0) and the
    // parent's position adds 5 on z.
    b.SetParent(&parent, false);
    ExpectNear(b.LocalPosition(), {1, 0, 0}, "keepWorld false keeps the local values");
    ExpectNear(b.Position(), {-1, 0, 5}, "so the world position moves");
}

TEST(Transform, RotateAroundLookAtTranslate) {
    Engine engine;
    Transform& t = engine.GetScene().CreateObject("T").GetTransform();
    t.SetPosition({1, 0, 0});
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t.Position(), {0, 0, -1}, "yaw +90 about the origin carries +X to -Z");
    ExpectNear(t.Forward(), {1, 0, 0}, "and turns the object with it");

    // Back at the origin first, so that the target lies exactly along -Z and the expected yaw is a
    // plain 180.
    t.SetPosition({0, 0, 0});
    t.LookAt(Vector3{0, 0, -5});
    ExpectNear(t.Forward(), {0, 0, -1}, "LookAt behind");
    ExpectNear(t.EulerAngles(), {0, 180, 0}, "LookAt behind reads yaw 180");

    t.SetEulerAngles({0, 90, 0});
    t.Translate({0, 0, 2});  // self space: along its forward (+X)
    ExpectNear(t.Position(), {2, 0, 0}, "Translate in self space");
    t.Translate({0, 0, 2}, Space::World);
    ExpectNear(t.Position(), {2, 0, 2}, "Translate in world space");

    t.SetEulerAngles({0, 0, 0});
    t.Rotate({0, 45, 0});
    // Both turns are about Y, where self and world axes coincide here, so they simply add up to
    // 90.
    t.Rotate({0, 45, 0}, Space::World);
    ExpectNear(t.EulerAngles(), {0, 90, 0}, "Rotate adds yaw");
    // 90 - 135 = -45, which reads back as 315.
    t.Rotate({0, 1, 0}, -135);
    ExpectNear(t.EulerAngles(), {0, 315, 0}, "Rotate about an axis; Euler read back in [0, 360)");
}

TEST(Transform, SiblingOrder) {
    Engine engine;
    Scene& s = engine.GetScene();
    Transform& p = s.CreateObject("P").GetTransform();
    Transform& a = s.CreateObject("A", &p).GetTransform();
    Transform& b = s.CreateObject("B", &p).GetTransform();
    Transform& c = s.CreateObject("C", &p).GetTransform();
    // Moving C to the front shifts the others up: the order becomes C, A, B, so B goes from index
    // 1 to 2. SetAsLastSibling then restores A, B, C.
    c.SetSiblingIndex(0);
    EXPECT_EQ(p.GetChild(0), &c);
    EXPECT_EQ(b.GetSiblingIndex(), 2);
    c.SetAsLastSibling();
    EXPECT_EQ(p.GetChild(2), &c);
    EXPECT_EQ(a.GetSiblingIndex(), 0);
    // Opened before the lookup so that a line logged by it lands in the capture. The three
    // children have indexes 0 to 2, so 3 is just past the end and yields null.
    LogCapture quiet;
    EXPECT_EQ(p.GetChild(3), nullptr);
}
