// Built only into test binaries that link the GL back end (see GlLinkTest.cpp).
#ifdef VELKARN_HAS_RENDER_GL
#include <gtest/gtest.h>

#include "GlWorld.h"

namespace {

const Color Sky{0.8f, 0.9f, 1, 1};

bool NotSky(Rgba8 p) {
    return Difference(p, ToRgba8(Sky)) > 40;
}

// A flat background, so that whatever differs from it was drawn.
Camera& FlatCamera(GlWorld& world, Vector3 at, Vector3 euler = {0, 0, 0}) {
    world.gl->Look().skyGradient = false;
    return world.MakeCamera(at, euler, Sky);
}

WorldText& MakeLabel(GlWorld& world, const std::string& text, Vector3 at) {
    GameObject& go = world.GetScene().CreateObject("Label");
    go.GetTransform().SetPosition(at);
    auto& label = go.AddComponent<WorldText>();
    label.SetText(text);
    label.fontSize = 10;  // a line is 1 unit tall
    return label;
}

}  // namespace

// Labels are drawn from the glyph atlas: Latin digits and Chinese both show, centred on
// their object, a line fontSize / 10 units tall, with a dark ring when outlined.
TEST(GlLabel, TextShowsCentredWithItsOutline) {
    REQUIRE_GL_CONTEXT();
    struct Case {
        const char* text;
        bool outline;
    };
    for (const Case& c : {Case{"88", true}, Case{"中文", false}, Case{"+5", false}}) {
        GlWorld world(200, 200);
        FlatCamera(world, {0, 0, -5});
        WorldText& label = MakeLabel(world, c.text, {0, 0, 0});
        label.color = {1, 1, 1, 1};
        label.outline = c.outline;
        label.outlineColor = {0, 0, 0, 1};
        Texture picture = world.Frame();
        PixelSpread ink = Spread(picture, NotSky);
        ASSERT_GT(ink.count, 100) << c.text << " is drawn";
        EXPECT_NEAR(ink.x, 100, 12) << c.text << " centred across";
        EXPECT_NEAR(ink.y, 100, 14) << c.text << " centred up and down";
        // A 1 unit line 5 units away at 60 degrees of view is 200 / 5.77 = 35 pixels; the
        // letters' ink is most of that.
        float height = float(ink.top - ink.bottom);
        EXPECT_GT(height, 15) << c.text;
        EXPECT_LT(height, 40) << c.text;
        int dark = Spread(picture, [](Rgba8 p) { return p.r < 60 && p.g < 60 && p.b < 60; }).count;
        if (c.outline)
            EXPECT_GT(dark, 80) << "the outline ring";
        else
            EXPECT_EQ(dark, 0) << "no outline asked for";
    }
}

TEST(GlLabel, FontSizeScalesTheLine) {
    REQUIRE_GL_CONTEXT();
    float heights[2];
    for (int big = 0; big < 2; ++big) {
        GlWorld world(200, 200);
        FlatCamera(world, {0, 0, -8});
        MakeLabel(world, "8", {0, 0, 0}).fontSize = big ? 20.0f : 10.0f;
        PixelSpread ink = Spread(world.Frame(), NotSky);
        heights[big] = float(ink.top - ink.bottom + 1);
    }
    EXPECT_NEAR(heights[1] / heights[0], 2, 0.25f);
}

TEST(GlLabel, AlignmentPutsTheTextLeftOrRightOfItsObject) {
    REQUIRE_GL_CONTEXT();
    float centres[3];
    for (int alignment = 0; alignment < 3; ++alignment) {
        GlWorld world(200, 200);
        FlatCamera(world, {0, 0, -5});
        MakeLabel(world, "1234", {0, 0, 0}).alignment = alignment;
        centres[alignment] = Spread(world.Frame(), NotSky).x;
    }
    EXPECT_GT(centres[0], 110) << "left aligned: the text starts at the object and runs right";
    EXPECT_NEAR(centres[1], 100, 8);
    EXPECT_LT(centres[2], 90) << "right aligned: the text ends at the object";
}

TEST(GlLabel, MarkupColoursItsRuns) {
    REQUIRE_GL_CONTEXT();
    GlWorld world(200, 200);
    FlatCamera(world, {0, 0, -5});
    MakeLabel(world, "<color=#FF0000>88</color>88", {0, 0, 0}).color = {0, 0, 1, 1};
    Texture picture = world.Frame();
    PixelSpread red = Spread(picture, Reddish), blue = Spread(picture, Bluish);
    ASSERT_GT(red.count, 50);
    ASSERT_GT(blue.count, 50);
    EXPECT_LT(red.x, blue.x) << "the red run comes first";
}

// A label facing the camera reads the same from wherever it is looked at; one that does
// not is seen edge-on from the side.
TEST(GlLabel, FacingTheCameraTurnsTheTextTowardsIt) {
    REQUIRE_GL_CONTEXT();
    for (bool facing : {false, true}) {
        GlWorld world(200, 200);
        FlatCamera(world, {-5, 0, 0}, {0, 90, 0});  // at the label's side, looking along +X
        MakeLabel(world, "88", {0, 0, 0}).faceCamera = facing;
        int ink = Spread(world.Frame(), NotSky).count;
        if (facing)
            EXPECT_GT(ink, 150);
        else
            EXPECT_LT(ink, 60) << "seen edge-on";
    }
}

TEST(GlLabel, ParticlesShowAsSoftDiscsAroundTheirEffect) {
    REQUIRE_GL_CONTEXT();
    GlWorld world(200, 200);
    FlatCamera(world, {0, 0, -6});
    GameObject& go = world.GetScene().CreateObject("Burst");
    go.GetTransform().SetPosition({0, 0, 0});
    auto& effect = go.AddComponent<ParticleEffect>();
    effect.preset = "explosion";
    effect.color = {1, 0.1f, 0.1f, 1};
    effect.Simulate(0.05f);
    ASSERT_GT(effect.ParticleCount(), 0);
    Texture picture = world.Frame(0);
    PixelSpread shown = Spread(picture, NotSky);
    EXPECT_GT(shown.count, 20);
    EXPECT_NEAR(shown.x, 100, 30);
    EXPECT_NEAR(shown.y, 100, 30);
}

#endif  // VELKARN_HAS_RENDER_GL
