// Built only into test binaries that link the GL back end (see GlLinkTest.cpp).
#ifdef VELKARN_HAS_RENDER_GL
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "GlWorld.h"
#include "platform/ui/TextMetrics.h"

namespace {

// Checks what the GL back end keeps between frames and hands back: mesh buffers, pixels read from
// the frame, the UI's font metrics, the glyph atlas and the window's framebuffer. The tests that
// draw go through GlWorld, whose Frame runs the engine and then reads the picture.
// REQUIRE_GL_CONTEXT comes first in each test because it also makes the shared context current.
// CopyOf gives a test its own mesh, so replacing vertices leaves the one from Meshes::Get alone.
std::shared_ptr<Mesh> CopyOf(const char* name) {
    return std::make_shared<Mesh>(*Meshes::Get(name));
}

}  // namespace

TEST(GlBackend, MeshesGoToTheGpuOnceAndAgainOnlyWhenReplaced) {
    REQUIRE_GL_CONTEXT();
    GlWorld world;
    world.MakeCamera({0, 0, -5});
    std::shared_ptr<Mesh> mesh = CopyOf("box");
    MeshRenderer& renderer =
        world.MakeRenderer("box", GlWorld::MakeMaterial({0.9f, 0.1f, 0.1f, 1}), {0, 0, 0});
    // Swapped in before the first frame, so the mesh MakeRenderer assigned is never drawn and the
    // count below covers this copy alone.
    renderer.GetGameObject().GetComponent<MeshFilter>()->SetMesh(mesh);
    for (int i = 0; i < 3; ++i) world.Frame();
    EXPECT_EQ(world.gl->MeshUploads(), 1) << "drawn three times, sent once";
    // Moved one unit right: the picture must show the new vertices.
    std::vector<Vector3> moved = mesh->Vertices();
    for (Vector3& v : moved) v.x += 1;
    mesh->SetVertices(moved);
    // The camera looks along +Z, so a shift to +X moves the red pixels right: their mean must pass
    // column 90, with the middle at 80.
    float before = Spread(world.Frame(), Reddish).x;
    EXPECT_EQ(world.gl->MeshUploads(), 2);
    EXPECT_GT(before, float(world.width) / 2 + 10) << "the replaced vertices are what is drawn";
    size_t held = world.gl->MeshesOnGpu();
    DestroyImmediate(renderer.GetGameObject());
    // Both holders have to let go, the destroyed object's filter and this pointer. The renderer
    // reference is dangling from here on.
    mesh.reset();
    // Buffers need not be freed at once; 130 steps of 1/60 s allow a little over two seconds for
    // it.
    for (int i = 0; i < 130; ++i) world.engine.Frame(1 / 60.0f);
    EXPECT_LT(world.gl->MeshesOnGpu(), held) << "a mesh nobody holds gives its buffers back";
}

TEST(GlBackend, ReadPixelsReadsTheAskedRectangleAndBlackOutsideTheFrame) {
    REQUIRE_GL_CONTEXT();
    GlWorld world;
    world.MakeCamera({0, 1, -5});
    world.MakeRenderer("box", GlWorld::MakeMaterial({0.9f, 0.1f, 0.1f, 1}), {0, 1, 0});
    Texture whole = world.Frame();
    Texture part = world.gl->ReadPixels(70, 50, 20, 10);
    ASSERT_EQ(part.Width(), 20);
    ASSERT_EQ(part.Height(), 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(Difference(PixelAt(part, x, y), PixelAt(whole, 70 + x, 50 + y)), 0) << x << ", " << y;
    // Starts five columns left of the frame, so column 2 is frame x -3 (outside) and column 7 is
    // frame x 2.
    Texture hanging = world.gl->ReadPixels(-5, 0, 10, 4);
    EXPECT_EQ(Difference(PixelAt(hanging, 2, 1), {0, 0, 0, 255}), 0) << "left of the frame";
    EXPECT_EQ(Difference(PixelAt(hanging, 7, 1), PixelAt(whole, 2, 1)), 0) << "inside it";
}

TEST(GlBackend, WithoutAContextItIsNotReadyAndSaysWhy) {
    REQUIRE_GL_CONTEXT();
    std::string why;
    GlOffscreenContext* context = SharedGlContext(why);
    // SharedGlContext has just made the context current, which has to be undone before the back
    // end is constructed.
    context->MakeNoneCurrent();
    std::string error;
    {
        GlRenderBackend backend;
        EXPECT_FALSE(backend.Ready());
        error = backend.Error();
        Texture blank = backend.ReadPixels(0, 0, 4, 4);
        EXPECT_EQ(blank.Width(), 4);
    }
    // Comes after the block, so the back end is destroyed without a current context too.
    context->MakeCurrent();
    EXPECT_NE(error.find("current OpenGL context"), std::string::npos) << error;
}

TEST(GlBackend, InstallsTheFontsMeasuresForTheUiWhileItLives) {
    REQUIRE_GL_CONTEXT();
    // Addresses are compared, not values: the very object installed before must be current again
    // afterwards.
    const TextMetrics* before = &TextMetrics::Current();
    {
        GlRenderBackend backend;
        ASSERT_TRUE(backend.GetFont().IsLoaded()) << backend.GetFont().Error();
        EXPECT_EQ(&TextMetrics::Current(), &backend.Metrics());
        EXPECT_NE(&TextMetrics::Current(), before);
    }
    EXPECT_EQ(&TextMetrics::Current(), before) << "given back when the back end goes";
}

// More different glyphs than the atlas first holds: it grows, and the label still draws.
TEST(GlBackend, LabelsWithManyDifferentGlyphsStillDraw) {
    REQUIRE_GL_CONTEXT();
    GlWorld world(200, 200);
    world.gl->Look().skyGradient = false;
    world.MakeCamera({0, 0, -30}, {0, 0, 0}, {1, 1, 1, 1});
    std::string text;
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) {
        // Three-byte UTF-8, which fits this whole range: 0x4E00 becomes E4 B8 80.
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
        if ((c - 0x4E00) % 20 == 19) text += '\n';
    }
    GameObject& go = world.GetScene().CreateObject("Wall of text");
    auto& label = go.AddComponent<WorldText>();
    label.SetText(text);
    label.color = {0, 0, 0, 1};
    Texture first = world.Frame();
    // The first frame meets every glyph as new; the second draws with all of them known, and its
    // ink may differ by 2% at most.
    Texture second = world.Frame();
    int ink = Spread(first, [](Rgba8 p) { return p.r < 128; }).count;
    EXPECT_GT(ink, 2000);
    int changed = Spread(second, [](Rgba8 p) { return p.r < 128; }).count;
    EXPECT_NEAR(changed, ink, ink / 50) << "the same picture once every glyph is in the atlas";
}

// The window's own framebuffer gets the frame scaled into the asked rectangle, black around.
TEST(GlBackend, PresentLetterboxesTheFrameIntoTheWindow) {
    REQUIRE_GL_CONTEXT();
    GlWorld world;
    world.gl->Look().skyGradient = false;
    world.MakeCamera({0, 0, -5}, {0, 0, 0}, {0, 1, 0, 1});
    world.Frame();
    world.gl->Present(8, 8, 32, 32);  // the shared context's window is 64 x 64
    uint8_t inside[4] = {}, outside[4] = {};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The frame lands on pixels 8 to 39 both ways: (24, 24) is inside, (4, 50) is left of it and
    // above it.
    glReadPixels(24, 24, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, inside);
    glReadPixels(4, 50, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, outside);
    EXPECT_GT(inside[1], 200) << "the frame's green";
    EXPECT_LT(inside[0], 40);
    EXPECT_LT(outside[0] + outside[1] + outside[2], 10) << "the bars are black";
}

#endif  // VELKARN_HAS_RENDER_GL
