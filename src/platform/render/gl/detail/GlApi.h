#pragma once
// The GL entry points the back end draws with: GL 3.3 core through libepoxy on the
// desktop, GL ES 3.0 in the browser (WebGL 2). The back end keeps to what both have, and
// what one lacks is drawn here the other's way.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace detail {

// Triangles of several index ranges of the bound element buffer, one instance each: one
// multi-draw call on the desktop; GL ES 3.0 has none, so a call a range there.
inline void DrawIndexRanges(const GLsizei* counts, const void* const* offsets, GLsizei ranges) {
#ifdef __EMSCRIPTEN__
    for (GLsizei i = 0; i < ranges; ++i)
        glDrawElementsInstanced(GL_TRIANGLES, counts[i], GL_UNSIGNED_INT, offsets[i], 1);
#else
    glMultiDrawElements(GL_TRIANGLES, counts, GL_UNSIGNED_INT, offsets, ranges);
#endif
}

}  // namespace detail
