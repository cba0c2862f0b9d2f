/*
 * Checks how a camera turns world points into pixels and back, and how the main camera and the
 * aspect are chosen. Expected positions come from hand computation or from the inverse conversion
 * and are compared within a small tolerance; pixel y counts up from the bottom edge. The screen
 * size is shared state that belongs to the running engine, so tests that expect fixed pixels build
 * the world first and set the size next. A screen point keeps the depth along the view axis in z,
 * which is what allows it to be turned back into a world point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderWorld.h"

namespace {

// Half the 60 degree field: at depth 10 the top edge of the view lies 5.77 above the axis.
constexpr float Tan30 = 0.57735027f;

// Compares component by component without stopping, so one failure reports all the axes that are
// off, each labelled with the caller's text.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace

// Points worked out by hand for a camera at the origin looking along +Z with a 60 degree
// vertical field: at depth d the view is 2 d tan30 tall and aspect times that wide.
TEST(Camera, WorldToScreenPointMatchesHandComputedPoints) {
    struct Case {
        int width, height;
        Vector3 world;
        Vector3 screen;
    };
    const float d = 10;
    // At 540 x 960 and depth 10 the half width is 5.77 * 540 / 960 = 3.25, so x = 3.25 lands on
    // pixel 540 and half of that to the left lands on 270 - 135 = 135.
    const Case cases[] = {
        {540, 960, {0, 0, d}, {270, 480, d}},
        {540, 960, {0, Tan30 * d, d}, {270, 960, d}},                      // top edge
        {540, 960, {0, -Tan30 * d, d}, {270, 0, d}},                       // bottom edge
        {540, 960, {Tan30 * d * 540 / 960, 0, d}, {540, 480, d}},          // right edge
        {540, 960, {-Tan30 * d * 0.5f * 540 / 960, 0, d}, {135, 480, d}},  // a quarter in from the left
        {1080, 2400, {0, 0, 3}, {540, 1200, 3}},
        {1080, 2400, {0, Tan30 * 3 * 0.5f, 3}, {540, 1800, 3}},
        {1080, 2400, {Tan30 * 20 * 1080 / 2400, Tan30 * 20, 20}, {1080, 2400, 20}},  // top right corner
        {1080, 2400, {0, 0, -5}, {540, 1200, -5}},                                   // behind: negative depth
    };
    for (const Case& c : cases) {
        RenderWorld world;
        // The size must follow the construction of the world, because a new engine starts again
        // from the default size.
        Screen::SetSize(c.width, c.height);
        Camera& camera = world.MakeCamera({0, 0, 0});
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 0.01f,
                   "world (" + std::to_string(c.world.x) + ", " + std::to_string(c.world.y) + ", " +
                       std::to_string(c.world.z) + ") at " + std::to_string(c.width) + "x" +
                       std::to_string(c.height));
    }
}

TEST(Camera, PlacedAndTurnedCameraSeesInItsOwnFrame) {
    RenderWorld world;
    Screen::SetSize(540, 960);
    // Turned to face +X (a yaw of 90), then raised: a point 10 ahead along +X is centred.
    Camera& camera = world.MakeCamera({0, 5, 0}, {0, 90, 0});
    ExpectNear(camera.WorldToScreenPoint({10, 5, 0}), {270, 480, 10}, 0.01f, "straight ahead");
    // +Z is now to the camera's left.
    Vector3 left = camera.WorldToScreenPoint({10, 5, 1});
    // One unit left at depth 10, where the half width is 3.25, comes out near x = 187. Only the
    // side is checked, which is enough to catch a mirrored yaw.
    EXPECT_LT(left.x, 270);
    // Pitched down 30 degrees, a point on the ground 10 / tan30 ahead is on the axis.
    Camera& pitched = world.MakeCamera({0, 10, 0}, {30, 0, 0}, "Untagged");
    // The camera is 10 up and the point 17.32 ahead, so the distance along the axis is 20, and
    // that is the depth expected in z.
    ExpectNear(pitched.WorldToScreenPoint({0, 0, 10 / Tan30}), {270, 480, 20}, 0.02f, "ground point");
}

TEST(Camera, ScreenAndWorldConversionsRoundTrip) {
    RenderWorld world;
    Screen::SetSize(1080, 2400);
    Camera& camera = world.MakeCamera({2, 3, -4}, {20, 35, 0});
    const Vector3 points[] = {{0, 0, 10}, {5, -2, 7}, {-3, 8, 30}};
    for (Vector3 p : points) {
        // The z written by the first call is the depth the second one needs; without it a pixel
        // stands for a whole line of world points.
        ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(p)), p, 1e-3f, "screen round trip");
        ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(p)), p, 1e-3f,
                   "viewport round trip");
    }
    // The same camera is switched over in place, so the conversions have to follow the current
    // fields and not a projection kept from the perspective pass.
    camera.orthographic = true;
    camera.orthographicSize = 4;
    for (Vector3 p : points)
        ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(p)), p, 1e-3f,
                   "orthographic round trip");
}

TEST(Camera, OrthographicViewIgnoresDepth) {
    RenderWorld world;
    Screen::SetSize(540, 960);
    Camera& camera = world.MakeCamera({0, 0, 0});
    camera.orthographic = true;
    // This is half the height of the view: y = 5 is the top edge, and the half width is 5 * 540 /
    // 960 = 2.81.
    camera.orthographicSize = 5;
    ExpectNear(camera.WorldToScreenPoint({0, 5, 3}), {270, 960, 3}, 0.01f, "top edge near");
    ExpectNear(camera.WorldToScreenPoint({0, 5, 300}), {270, 960, 300}, 0.01f, "top edge far");
    ExpectNear(camera.WorldToScreenPoint({-5 * 540.f / 960, 0, 1}), {0, 480, 1}, 0.01f, "left edge");
}

TEST(Camera, RayThroughScreenPointPassesThroughTheWorldPointThere) {
    RenderWorld world;
    Camera& camera = world.MakeCamera({1, 2, 3}, {10, -20, 0});
    Vector3 target{4, -1, 25};
    // No screen size is set here, since the same size serves both the projection and the ray and
    // cancels out.
    Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(target));
    EXPECT_NEAR(Vec3::Magnitude(ray.direction), 1, 1e-5f);
    // With a unit direction the dot product is the distance along the ray to the point nearest the
    // target, so that point equals the target only if the ray passes through it.
    float along = Vec3::Dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 1e-3f, "the ray reaches the target");
    // It starts on the near plane.
    EXPECT_NEAR(Vec3::Dot(ray.origin - camera.GetTransform().Position(), camera.GetTransform().Forward()),
                camera.nearClipPlane, 1e-4f);
}

// The matrices the GL back end will use must put a point where WorldToScreenPoint does.
TEST(Camera, ProjectionMatrixAgreesWithScreenPoints) {
    RenderWorld world;
    Screen::SetSize(1080, 2400);
    Camera& camera = world.MakeCamera({0, 4, -6}, {25, 10, 0});
    for (bool ortho : {false, true}) {
        camera.orthographic = ortho;
        // The matrices apply right to left: world to camera first, then camera to clip space.
        Matrix4 clipFromWorld = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
        for (Vector3 p : {Vector3{0, 0, 10}, Vector3{3, 1, 20}, Vector3{-2, 6, 5}}) {
            Vector4 clip = clipFromWorld * Vector4{p, 1};
            // Dividing by w gives the perspective shrink and brings the visible range to -1 to 1
            // on each axis.
            Vector3 ndc = Vector3{clip} / clip.w;
            Vector3 screen = camera.WorldToScreenPoint(p);
            // Maps -1 to 1 onto 0 to 1080, so 0 becomes 540. The y line below does the same with
            // 2400 and needs no flip, as both count upwards.
            EXPECT_NEAR((ndc.x + 1) / 2 * 1080, screen.x, 0.05f) << (ortho ? "orthographic" : "perspective");
            EXPECT_NEAR((ndc.y + 1) / 2 * 2400, screen.y, 0.05f) << (ortho ? "orthographic" : "perspective");
            // Nearer points get smaller depth in clip space, as depth testing expects.
            EXPECT_GT(ndc.z, -1);
            EXPECT_LT(ndc.z, 1);
        }
    }
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    RenderWorld world;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& other = world.MakeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
    // An enabled camera without the main tag is not used as a fallback.
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = world.MakeCamera({0, 0, 0});
    Camera& second = world.MakeCamera({0, 0, 0});
    EXPECT_EQ(Camera::Main(), &first);
    // Switching off the object takes its camera out of the choice just as disabling the component
    // does below, and the next tagged one takes over.
    first.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // The list leaves out the two switched-off cameras but takes no notice of tags.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&other}));
}

TEST(Camera, AspectFollowsTheScreenUnlessSet) {
    RenderWorld world;
    Camera& camera = world.MakeCamera({0, 0, 0});
    EXPECT_FLOAT_EQ(camera.Aspect(), 1080.f / 1920.f);  // the headless default
    Screen::SetSize(2400, 1080);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2400.f / 1080.f);
    // A set aspect holds until it is reset, after which the screen's 2400 / 1080 applies again.
    camera.SetAspect(1);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 2400.f / 1080.f);
    LogCapture quiet;
    // A size with a zero side is refused as a whole: a message is logged and the earlier width
    // stays.
    Screen::SetSize(0, 100);
    EXPECT_NE(quiet.Text().find("at least 1 x 1"), std::string::npos);
    EXPECT_EQ(Screen::Width(), 2400);
}

TEST(Camera, ScreenSizeBelongsToTheEngine) {
    {
        // The inner scope destroys this engine before the second one starts, so a size left over
        // from it would show up in the checks below.
        Engine first;
        Screen::SetSize(300, 200);
        EXPECT_EQ(Screen::Width(), 300);
    }
    Engine second;
    EXPECT_EQ(Screen::Width(), Screen::DefaultWidth);
    EXPECT_EQ(Screen::Height(), Screen::DefaultHeight);
}
