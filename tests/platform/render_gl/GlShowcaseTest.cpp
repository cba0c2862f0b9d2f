// Built only into test binaries that link the GL back end (see GlLinkTest.cpp).
#ifdef VELKARN_HAS_RENDER_GL
#include <gtest/gtest.h>

#include "GlWorld.h"
#include "platform/resources/Resources.h"

namespace {

// Part of the picture, in fractions of its size from the top left.
struct Region {
    float top, bottom, left = 0, right = 1;
};

// The share of the region's pixels passing `test`.
template <typename Test>
float Share(const Texture& picture, Region region, Test test) {
    int passed = 0, all = 0;
    int height = picture.Height(), width = picture.Width();
    for (int row = int(region.top * float(height)); row < int(region.bottom * float(height)); ++row)
        for (int x = int(region.left * float(width)); x < int(region.right * float(width)); ++x, ++all)
            passed += test(PixelAt(picture, x, height - 1 - row));  // rows are bottom-up
    return all ? float(passed) / float(all) : 0;
}

bool Sky(Rgba8 p) {
    return p.b > 200 && p.b > p.r + 25 && p.g > p.r;
}
bool Green(Rgba8 p) {  // the squad's, not the grass's yellower green
    return p.g > 110 && p.r < 100 && p.g > p.b + 40;
}
bool Purple(Rgba8 p) {
    return p.r > 100 && p.b > 140 && p.g + 50 < p.r;
}
bool Yellow(Rgba8 p) {
    return p.r > 170 && p.g > 140 && p.b < 80;
}
bool Blue(Rgba8 p) {  // an adding gate's board, not the pale sky
    return p.b > 200 && p.b > p.r + 100 && p.g < 170;
}
bool Pale(Rgba8 p) {
    return p.r > 190 && p.g > 185 && p.b > 170;
}

}  // namespace

// The scene as a player would first see it: a clear sky above, gates in their colours
// ahead, the crowd's squads in the middle of the screen, the pale road under the HUD.
TEST(GlShowcase, ReadsAsABrightRunnerScene) {
    REQUIRE_GL_CONTEXT();
    GlWorld world(270, 480);
    Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
    world.engine.SetSceneLoader(Resources::LoadSceneInto);
    ASSERT_TRUE(world.engine.LoadSceneNow("Showcase")) << Resources::LastError();
    for (int i = 0; i < 180; ++i) world.engine.Frame(1 / 60.0f);
    Texture picture = world.Frame();
    EXPECT_GT(Share(picture, {0, 0.03f}, Sky), 0.5f) << "a blue sky at the top";
    Region ahead{0.08f, 0.32f, 0.2f, 0.8f}, crowd{0.4f, 0.65f, 0.2f, 0.8f};
    EXPECT_GT(Share(picture, ahead, Reddish), 0.003f) << "a subtracting gate ahead";
    EXPECT_GT(Share(picture, ahead, Blue), 0.02f) << "an adding gate ahead";
    struct Squad {
        const char* name;
        bool (*skin)(Rgba8);
    };
    for (Squad squad : {Squad{"green", Green}, Squad{"purple", Purple}, Squad{"yellow", Yellow}})
        EXPECT_GT(Share(picture, crowd, squad.skin), 0.02f) << "the " << squad.name << " squad in the middle";
    EXPECT_GT(Share(picture, {0.62f, 0.75f, 0.2f, 0.8f}, Pale), 0.6f) << "the pale road below";
}

#endif  // VELKARN_HAS_RENDER_GL
