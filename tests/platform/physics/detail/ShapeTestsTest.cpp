/*
 * Checks the tests between pairs of shapes against distances found in slower but simpler ways or
 * worked out by hand. Helpers describe a shape in a ShapeDesc, PlaceShape turns it into a
 * WorldShape, and ShapesTouch or SegmentBoxSqDistance is run on the result. Cases sit a little to
 * either side of the touching distance, so a small error in a surface flips the answer. The random
 * tests use fixed seeds and repeat exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/math/Math.h"
#include "platform/physics/detail/MeshData.h"
#include "platform/physics/detail/ShapeTests.h"

using detail::PlaceShape;
using detail::ShapeDesc;
using detail::ShapeKind;
using detail::ShapesTouch;
using detail::WorldShape;

namespace {

// Size is the full width of the box; the placed shape holds half sizes, which the distance helpers
// below rely on.
WorldShape Box(Vector3 centre, Vector3 size, Vector3 euler = {0, 0, 0}) {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.size = size;
    return PlaceShape(d, centre, Quat::Euler(euler), {1, 1, 1});
}

WorldShape Ball(Vector3 centre, float radius) {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.radius = radius;
    return PlaceShape(d, centre, Quat::Identity(), {1, 1, 1});
}

// Height runs from tip to tip, caps included, and direction picks the axis: 0 for X, 1 for Y, 2
// for Z.
WorldShape Capsule(Vector3 centre, float radius, float height, int direction = 1) {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.radius = radius;
    d.height = height;
    d.direction = direction;
    return PlaceShape(d, centre, Quat::Identity(), {1, 1, 1});
}

// The box's closest point to p, straight from its definition.
float PointBoxDistance(Vector3 p, const WorldShape& box) {
    Vector3 d = p - box.p0;
    float sq = 0;
    for (int i = 0; i < 3; ++i) {
        float along = glm::dot(d, box.axis[i]);
        // How far the point lies beyond the face on this axis. It is 0 between the two faces, so a
        // point inside the box gets distance 0.
        float over = std::max(0.0f, std::abs(along) - box.half[i]);
        sq += over * over;
    }
    return std::sqrt(sq);
}

}  // namespace

// Each segment is sampled at 2001 points. A sample is a real point of the segment, so the exact
// distance may not exceed the best one except by rounding.
TEST(ShapeTests, SegmentBoxDistanceMatchesDenseSampling) {
    Random random(7);
    for (int trial = 0; trial < 300; ++trial) {
        WorldShape box =
            Box(random.InsideUnitSphere() * 2.0f,
                {random.Range(0.1f, 3.0f), random.Range(0.1f, 3.0f), random.Range(0.1f, 3.0f)},
                {random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
        Vector3 p = random.InsideUnitSphere() * 5.0f, q = random.InsideUnitSphere() * 5.0f;
        Vector3 onSegment, onBox;
        float exact = std::sqrt(detail::SegmentBoxSqDistance(p, q, box, onSegment, onBox));
        float sampled = std::numeric_limits<float>::max();
        // The ends lie within 5 of the origin, so a segment is at most 10 long and its samples at
        // most 0.005 apart. The best sample is then within 0.0025 of the closest point, well
        // inside the tolerance of 6e-3.
        for (int i = 0; i <= 2000; ++i)
            sampled = std::min(sampled, PointBoxDistance(p + (q - p) * (i / 2000.0f), box));
        EXPECT_LE(exact, sampled + 1e-4f) << "trial " << trial;
        EXPECT_NEAR(exact, sampled, 6e-3f) << "trial " << trial;
        // Guards the two points handed back, which could be wrong even when the distance is right.
        EXPECT_NEAR(Vec3::Distance(onSegment, onBox), exact, 1e-3f)
            << "the closest points agree, trial " << trial;
    }
}

TEST(ShapeTests, PairsTouchExactlyAtTheirSurfaces) {
    struct Case {
        const char* name;
        WorldShape a, b;
        bool touch;
    };
    // Crossed capsules touch up to the sum of their radii, 0.2 + 0.2 = 0.4, so 0.35 meets and 0.41
    // does not. The capsule beside the box reaches from 0.7 to 0.6, while the box ends at 0.5.
    const Case cases[] = {
        {"balls just apart", Ball({0, 0, 0}, 1), Ball({2.01f, 0, 0}, 1), false},
        {"balls just overlapping", Ball({0, 0, 0}, 1), Ball({1.99f, 0, 0}, 1), true},
        {"crossed capsules", Capsule({0, 0, 0}, 0.2f, 4, 0), Capsule({0, 0.35f, 0}, 0.2f, 4, 2), true},
        {"crossed capsules apart", Capsule({0, 0, 0}, 0.2f, 4, 0), Capsule({0, 0.41f, 0}, 0.2f, 4, 2), false},
        // The capsule's cap centre is at y 0.5: its surface reaches 0.75.
        {"ball at the capsule's cap", Capsule({0, 0, 0}, 0.25f, 1.5f), Ball({0, 0.84f, 0}, 0.1f), true},
        {"ball past the capsule's cap", Capsule({0, 0, 0}, 0.25f, 1.5f), Ball({0, 0.86f, 0}, 0.1f), false},
        // The box's edge at (1, 1) is 0.7071 from the ball's centre.
        {"ball by a box edge", Box({0, 0, 0}, {2, 2, 2}), Ball({1.5f, 1.5f, 0}, 0.71f), true},
        {"ball off a box edge", Box({0, 0, 0}, {2, 2, 2}), Ball({1.5f, 1.5f, 0}, 0.70f), false},
        {"capsule through a box", Box({0, 0, 0}, {1, 1, 1}), Capsule({0, 0, 0}, 0.1f, 10, 2), true},
        {"capsule beside a box", Box({0, 0, 0}, {1, 1, 1}), Capsule({0.7f, 0, 0}, 0.1f, 10, 2), false},
        {"boxes face to face", Box({0, 0, 0}, {2, 2, 2}), Box({1.99f, 0, 0}, {2, 2, 2}), true},
        {"boxes apart", Box({0, 0, 0}, {2, 2, 2}), Box({2.01f, 0, 0}, {2, 2, 2}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapesTouch(c.a, c.b, 0, nullptr), c.touch) << c.name;
        // Swapping the arguments must not change the answer, which matters most for pairs of
        // different kinds. Passing a null contact asks for the yes or no alone.
        EXPECT_EQ(ShapesTouch(c.b, c.a, 0, nullptr), c.touch) << c.name << " (swapped)";
    }
}

TEST(ShapeTests, TurnedBoxesAgreeWithTheirTrueDistance) {
    // Alternating projections between two convex sets converge on their closest points.
    auto clampInto = [](const WorldShape& box, Vector3 p) {
        // Takes the offset in the box's own axes, limits each part to the half size and adds it
        // back to the centre, which gives the point of the box nearest to p.
        Vector3 d = p - box.p0, out = box.p0;
        for (int i = 0; i < 3; ++i)
            out += box.axis[i] * std::clamp(glm::dot(d, box.axis[i]), -box.half[i], box.half[i]);
        return out;
    };
    Random random(5);
    int separated = 0, overlapping = 0;
    for (int trial = 0; trial < 400; ++trial) {
        auto randomBox = [&] {
            return Box(random.InsideUnitSphere() * 2.5f,
                       {random.Range(0.2f, 2.0f), random.Range(0.2f, 2.0f), random.Range(0.2f, 2.0f)},
                       {random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
        };
        WorldShape a = randomBox(), b = randomBox();
        Vector3 x = a.p0, y = b.p0;
        // Each pass moves y to the point of b nearest x, then x to the point of a nearest y. The
        // gap cannot grow, and it shrinks towards 0 when the boxes overlap.
        for (int i = 0; i < 1000; ++i) {
            y = clampInto(b, x);
            x = clampInto(a, y);
        }
        float distance = Vec3::Distance(x, y);
        // Distances between 1e-6 and 0.02 are judged neither way, since there the projections may
        // not have finished converging and the true answer is uncertain.
        if (distance > 0.02f) {
            ++separated;
            EXPECT_FALSE(ShapesTouch(a, b, 0, nullptr)) << "trial " << trial << " distance " << distance;
        } else if (distance < 1e-6f) {
            ++overlapping;
            EXPECT_TRUE(ShapesTouch(a, b, 0, nullptr)) << "trial " << trial;
        }
    }
    // Without these counts the test could pass with one of the two branches hardly ever run.
    EXPECT_GT(separated, 50);
    EXPECT_GT(overlapping, 30);
}

// The floor's top is at y = 0 and the ball's lowest point at 0.505 - 0.5 = 0.005. That gap is a
// miss with margin 0 and a touch with margin 0.01, and the separation reported is the gap itself.
TEST(ShapeTests, MarginWidensTouchingAndContactsPointFromBToA) {
    WorldShape floor = Box({0, -0.5f, 0}, {10, 1, 10});
    WorldShape ball = Ball({0, 0.505f, 0}, 0.5f);
    EXPECT_FALSE(ShapesTouch(ball, floor, 0, nullptr));
    detail::ContactInfo info;
    ASSERT_TRUE(ShapesTouch(ball, floor, 0.01f, &info));
    EXPECT_NEAR(info.normal.y, 1, 1e-5f) << "from the floor towards the ball";
    EXPECT_NEAR(info.separation, 0.005f, 1e-4f);
    // Swapping the shapes turns the normal round, as it points from the second argument to the
    // first.
    ASSERT_TRUE(ShapesTouch(floor, ball, 0.01f, &info));
    EXPECT_NEAR(info.normal.y, -1, 1e-5f) << "from the ball towards the floor";
}

TEST(ShapeTests, MeshesMeetWhatCrossesTheirTrianglesAndHullsWhatIsInside) {
    detail::MeshData sheet;
    std::string problem;
    // Two triangles forming a 10 by 10 square at y = 0. Not being convex, it is a bare surface
    // with no inside.
    sheet.Build({{-5, 0, -5}, {-5, 0, 5}, {5, 0, -5}, {5, 0, 5}}, {0, 1, 2, 2, 1, 3}, false, problem);
    ASSERT_TRUE(problem.empty());
    detail::MeshData cube;
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f});
    cube.Build(corners, {}, true, problem);
    ASSERT_TRUE(problem.empty());
    auto place = [](const detail::MeshData& mesh, Vector3 at) {
        ShapeDesc d;
        d.kind = ShapeKind::Mesh;
        // The shape keeps a pointer to the mesh, so sheet and cube have to outlive the cases that
        // use them.
        d.mesh = &mesh;
        return PlaceShape(d, at, Quat::Identity(), {1, 1, 1});
    };
    struct Case {
        const char* name;
        const detail::MeshData* mesh;
        WorldShape other;
        bool touch;
    };
    // The ball inside the hull spans x from 0.1 to 0.3 and crosses no face at 1, so it is found by
    // being inside. The box tilted by 30 degrees reaches 0.683 below its centre at 0.3 and so
    // passes through the sheet. The two meshes do cross, yet such a pair is reported as not
    // touching.
    const Case cases[] = {
        {"ball resting on the sheet", &sheet, Ball({1, 0.49f, 1}, 0.5f), true},
        {"ball above the sheet", &sheet, Ball({1, 0.51f, 1}, 0.5f), false},
        {"capsule through the sheet", &sheet, Capsule({2, 0, 2}, 0.1f, 3), true},
        {"box through the sheet", &sheet, Box({0, 0.3f, 0}, {1, 1, 1}, {30, 0, 0}), true},
        {"box over the sheet", &sheet, Box({0, 0.8f, 0}, {1, 1, 1}), false},
        {"ball deep inside the hull", &cube, Ball({0.2f, 0, 0}, 0.1f), true},
        {"ball outside the hull", &cube, Ball({1.2f, 0, 0}, 0.1f), false},
        {"two meshes never meet", &cube, place(sheet, {0, 0, 0}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShapesTouch(place(*c.mesh, {0, 0, 0}), c.other, 0, nullptr), c.touch) << c.name;
}

// One mesh and one message string serve all three builds, so each failure has to replace the text
// of the one before.
TEST(ShapeTests, BadMeshListsAreReportedInWords) {
    detail::MeshData mesh;
    std::string problem;
    mesh.Build({{0, 0, 0}, {1, 0, 0}}, {0, 1}, false, problem);
    EXPECT_NE(problem.find("not a multiple of 3"), std::string::npos) << problem;
    // Three vertices allow indices 0 to 2, so 7 points past the end.
    mesh.Build({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 7}, false, problem);
    EXPECT_NE(problem.find("names no vertex"), std::string::npos) << problem;
    // All four points have z = 0, so they enclose no volume and no hull can be made from them.
    mesh.Build({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {}, true, problem);
    EXPECT_NE(problem.find("flat"), std::string::npos) << problem;
    // None of the failed builds may leave partial data behind.
    EXPECT_TRUE(mesh.Empty());
}
