#pragma once
// The GL entry points the back end draws with: GL 3.3 core through libepoxy on the
// desktop, GL ES 3.0 in the browser (WebGL 2). The back end keeps to what both have.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
