// Built only into test binaries that link the GL back end (see GlLinkTest.cpp).
#ifdef VELKARN_HAS_RENDER_GL
#include <gtest/gtest.h>

#include "GlWorld.h"

namespace {

const Color Red{0.9f, 0.1f, 0.1f, 1};

}  // namespace

// The engine is left-handed; GL's clip space is not. Objects right of and above the
// camera's axis must land right of and above the picture's middle (rows bottom-up).
TEST(GlBackend, DrawsTheViewTheRightWayRound) {
    REQUIRE_GL_CONTEXT();
    struct Case {
        Vector3 at;
        int side;  // -1 left/below the middle, 0 on it, +1 right/above
        bool horizontal;
    };
    const Case cases[] = {
        {{1.5f, 0, 6}, 1, true},    {{-1.5f, 0, 6}, -1, true}, {{0, 1.2f, 6}, 1, false},
        {{0, -1.2f, 6}, -1, false}, {{0, 0, 6}, 0, true},
    };
    for (const Case& c : cases) {
        GlWorld world;
        world.MakeCamera({0, 0, 0});
        world.MakeRenderer("box", GlWorld::MakeMaterial(Red), c.at);
        PixelSpread red = Spread(world.Frame(), Reddish);
        ASSERT_GT(red.count, 50) << "the box at x " << c.at.x << " y " << c.at.y << " is drawn";
        float offset = c.horizontal ? red.x - float(world.width) / 2 : red.y - float(world.height) / 2;
        if (c.side == 0)
            EXPECT_NEAR(offset, 0, 3) << "a box on the axis sits in the middle";
        else
            EXPECT_GT(offset * float(c.side), 10) << "box at x " << c.at.x << " y " << c.at.y;
    }
}

TEST(GlBackend, RedBoxAtTheCentreIsRedAndTheFrameStaysOpaque) {
    REQUIRE_GL_CONTEXT();
    GlWorld world;
    world.MakeCamera({0, 1, -5});
    world.MakeRenderer("box", GlWorld::MakeMaterial(Red), {0, 1, 0});
    Texture picture = world.Frame();
    Rgba8 centre = PixelAt(picture, world.width / 2, world.height / 2);
    EXPECT_TRUE(Reddish(centre)) << centre.r << " " << centre.g << " " << centre.b;
    for (int y = 0; y < picture.Height(); y += 7)
        for (int x = 0; x < picture.Width(); x += 7)
            ASSERT_EQ(PixelAt(picture, x, y).a, 255) << x << ", " << y;
}

// Meshes turn their fronts clockwise (seen from outside): a quad facing the camera shows,
// the same quad turned away is culled.
TEST(GlBackend, OnlyFrontFacesAreDrawn) {
    REQUIRE_GL_CONTEXT();
    for (float yaw : {0.0f, 180.0f}) {
        GlWorld world;
        world.MakeCamera({0, 0, 0});
        world.MakeRenderer("quad", GlWorld::MakeMaterial(Red, ShaderKind::Unlit), {0, 0, 3}, {0, yaw, 0});
        int red = Spread(world.Frame(), Reddish).count;
        if (yaw == 0)
            EXPECT_GT(red, 500) << "the quad faces -Z, towards the camera";
        else
            EXPECT_EQ(red, 0) << "turned away, its back is culled";
    }
}

TEST(GlBackend, SkyFadesFromTheHorizonUpAndAFlatLookClearsToTheBackground) {
    REQUIRE_GL_CONTEXT();
    const Color background{0.8f, 0.85f, 0.9f, 1};
    {
        GlWorld world;
        world.MakeCamera({0, 0, 0}, {-40, 0, 0}, background);  // looking up
        world.gl->Look().skyZenith = {0.1f, 0.3f, 0.9f, 1};
        Texture picture = world.Frame();
        Rgba8 bottom = PixelAt(picture, 5, 0), top = PixelAt(picture, 5, world.height - 1);
        Rgba8 horizon = ToRgba8(background);
        EXPECT_LT(Difference(bottom, horizon), Difference(top, horizon))
            << "nearer the horizon at the bottom";
        EXPECT_GT(top.b - top.r, bottom.b - bottom.r) << "bluer towards the zenith";
    }
    {
        GlWorld world;
        world.MakeCamera({0, 0, 0}, {-40, 0, 0}, background);
        world.gl->Look().skyGradient = false;
        Texture picture = world.Frame();
        for (auto [x, y] : {std::pair{0, 0},
                            {world.width - 1, 0},
                            {0, world.height - 1},
                            {world.width - 1, world.height - 1}})
            EXPECT_LE(Difference(PixelAt(picture, x, y), ToRgba8(background)), 3) << x << ", " << y;
    }
}

// "_Progress" is the filled fraction of the mesh's own height, from its bottom.
TEST(GlBackend, FillShaderFillsTheFractionBelowProgress) {
    REQUIRE_GL_CONTEXT();
    for (float progress : {0.0f, 0.3f, 0.7f, 1.0f}) {
        GlWorld world;
        world.MakeCamera({0, 0, 0});
        auto fill = GlWorld::MakeMaterial({0.9f, 0.1f, 0.1f, 1}, ShaderKind::Fill);
        fill->SetColor("_EmptyColor", {0.1f, 0.1f, 0.9f, 1});
        fill->SetFloat("_Progress", progress);
        world.MakeRenderer("quad", fill, {0, 0, 2});
        Texture picture = world.Frame();
        PixelSpread red = Spread(picture, Reddish), blue = Spread(picture, Bluish);
        ASSERT_GT(red.count + blue.count, 1000);
        float filled = float(red.count) / float(red.count + blue.count);
        EXPECT_NEAR(filled, progress, 0.04f) << "progress " << progress;
        if (red.count && blue.count) {
            EXPECT_LT(red.top, blue.bottom + 1) << "the filled part is the lower one";
        }
    }
}

TEST(GlBackend, TransparentMaterialsBlendOverWhatIsBehind) {
    REQUIRE_GL_CONTEXT();
    GlWorld world;
    world.MakeCamera({0, 0, 0});
    world.MakeRenderer("quad", GlWorld::MakeMaterial({1, 0, 0, 1}, ShaderKind::Unlit), {0, 0, 4}, {0, 0, 0},
                       {4, 4, 1});
    world.MakeRenderer("quad", GlWorld::MakeMaterial({0, 0, 1, 0.5f}, ShaderKind::Transparent), {0, 0, 2});
    Texture picture = world.Frame();
    Rgba8 mixed = PixelAt(picture, world.width / 2, world.height / 2);
    EXPECT_NEAR(mixed.r, 128, 12);
    EXPECT_NEAR(mixed.b, 128, 12);
    EXPECT_EQ(mixed.a, 255) << "blending keeps the picture opaque";
}

// The scene's light comes from where its Light points from; without one the look's key
// light shines from above.
TEST(GlBackend, FacesTurnedToTheLightAreBrighter) {
    REQUIRE_GL_CONTEXT();
    for (bool sceneLight : {false, true}) {
        GlWorld world;
        world.MakeCamera({0, 4, -4}, {45, 0, 0});  // looking down at the box's top and front
        if (sceneLight) {
            GameObject& sun = world.GetScene().CreateObject("Sun");
            sun.GetTransform().SetEulerAngles({0, 0, 0});  // travels along +Z: lights the front (-Z) face
            sun.AddComponent<Light>().intensity = 1;
        }
        world.MakeRenderer("box", GlWorld::MakeMaterial({0.8f, 0.8f, 0.8f, 1}), {0, 0, 0}, {0, 0, 0},
                           {2, 2, 2});
        Texture picture = world.Frame();
        // The top face shows in the upper part of the box, the front face in the lower.
        PixelSpread box = Spread(picture, [](Rgba8 p) { return std::abs(p.r - p.b) < 35; });  // grey, not sky
        ASSERT_GT(box.count, 500);
        Rgba8 top = PixelAt(picture, int(box.x), box.top - 4),
              front = PixelAt(picture, int(box.x), box.bottom + 4);
        if (sceneLight)
            EXPECT_GT(front.r, top.r + 15) << "the light shines on the front";
        else
            EXPECT_GT(top.r, front.r + 15) << "the key light shines from above";
    }
}

TEST(GlBackend, FogFadesFarObjectsIntoTheHorizon) {
    REQUIRE_GL_CONTEXT();
    const Color background{0.7f, 0.8f, 1, 1};
    Rgba8 seen[2];
    for (int far = 0; far < 2; ++far) {
        GlWorld world;
        Camera& camera = world.MakeCamera({0, 0, 0}, {0, 0, 0}, background);
        camera.farClipPlane = 1000;
        float distance = far ? 400.0f : 5.0f;
        world.MakeRenderer("box", GlWorld::MakeMaterial(Red, ShaderKind::Unlit), {0, 0, distance}, {0, 0, 0},
                           Vector3{1, 1, 1} * distance * 0.3f);
        seen[far] = PixelAt(world.Frame(), world.width / 2, world.height / 2);
    }
    EXPECT_TRUE(Reddish(seen[0])) << "near: its own colour";
    EXPECT_LT(Difference(seen[1], ToRgba8(background)), Difference(seen[0], ToRgba8(background)) / 3)
        << "far: mostly the horizon colour";
}

// A combined row of four boxes in alternating colours is two calls, one a colour, each
// drawing its boxes' index ranges of the one mesh: every box shows in its own colour
// where it stands.
TEST(GlBackend, JoinedSubMeshesOfACombinedMeshDrawWhereTheyStand) {
    REQUIRE_GL_CONTEXT();
    GlWorld world;
    Camera& camera = world.MakeCamera({0, 0, 0});
    std::shared_ptr<const Mesh> box = Meshes::Get("box");
    const float xs[] = {-3, -1, 1, 3};
    std::vector<CombineInstance> pieces;
    for (float x : xs) pieces.push_back({box, 0, Mat4::TRS({x, 0, 8}, Quat::Identity(), {1, 1, 1})});
    auto row = std::make_shared<Mesh>("Combined");
    row->CombineMeshes(pieces, false);
    GameObject& object = world.GetScene().CreateObject("Row");
    object.AddComponent<MeshFilter>().SetMesh(row);
    MaterialRef red(GlWorld::MakeMaterial(Red, ShaderKind::Unlit));
    MaterialRef blue(GlWorld::MakeMaterial({0.1f, 0.1f, 0.9f, 1}, ShaderKind::Unlit));
    object.AddComponent<MeshRenderer>().SetMaterials({red, blue, red, blue});
    Texture picture = world.Frame();
    EXPECT_EQ(world.gl->LastFrameStats().drawCalls, 1u + 2u) << "the sky, then one a colour";
    EXPECT_EQ(world.gl->LastFrameStats().triangles, 4u * size_t(box->TriangleCount()));
    for (int i = 0; i < 4; ++i) {
        Vector3 at = camera.WorldToScreenPoint({xs[i], 0, 8});
        Rgba8 seen = PixelAt(picture, int(at.x), int(at.y));
        EXPECT_TRUE(i % 2 == 0 ? Reddish(seen) : Bluish(seen))
            << "box " << i << ": " << seen.r << " " << seen.g << " " << seen.b;
    }
}

#endif  // VELKARN_HAS_RENDER_GL
