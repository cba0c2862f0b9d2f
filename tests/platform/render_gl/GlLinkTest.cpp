#include <gtest/gtest.h>

// The GL back end's tests compile only where its library is linked (it defines
// VELKARN_HAS_RENDER_GL for whoever links it); elsewhere this says so instead of the
// tests silently being absent.
#ifndef VELKARN_HAS_RENDER_GL
TEST(GlBackend, ItsTestsNeedTheGlLibraryLinked) {
    GTEST_SKIP() << "this test binary does not link platform_render_gl: the GL back end's tests are left out";
}
#endif
