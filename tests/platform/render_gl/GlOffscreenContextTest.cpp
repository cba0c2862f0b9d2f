// Built only into test binaries that link the GL back end (see GlLinkTest.cpp).
#ifdef VELKARN_HAS_RENDER_GL
#include <gtest/gtest.h>
#include <stdlib.h>

#include "GlWorld.h"

// A driver that does not exist gives no context and says which driver it tried. SDL keeps
// its video state per process, so this runs in a fresh one.
TEST(GlOffscreenContextDeathTest, SaysWhyNoContextCanBeMade) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            GlOffscreenContext context;
            bool clear = !context.IsValid() && context.Error().find("no-such-driver") != std::string::npos;
            fprintf(stderr, "%s\n", context.Error().c_str());
            exit(clear ? 0 : 1);
        },
        testing::ExitedWithCode(0), "no-such-driver");
}

TEST(GlOffscreenContext, GivesAThreeThreeCoreContext) {
    REQUIRE_GL_CONTEXT();
    std::string why;
    GlOffscreenContext* context = SharedGlContext(why);
    EXPECT_FALSE(context->Description().empty());
    GlRenderBackend backend;
    EXPECT_TRUE(backend.Ready()) << backend.Error();
}

#endif  // VELKARN_HAS_RENDER_GL
