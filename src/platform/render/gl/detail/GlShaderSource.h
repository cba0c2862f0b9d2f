#pragma once

namespace detail {

// The back end's programs, one source for both targets: GLSL 330 core on the desktop,
// GLSL ES 3.00 in the browser. The sources keep to what both read (no implicit int to
// float conversions, no features past 330); the first line of each stage is GlslHeader.
extern const char* const GlslHeader;

// Meshes, instanced: lit per vertex (one key light, sky/ground ambient, a rim), fogged,
// with the fill split, an optional texture and the soft disc of blob shadows as variants
// chosen by #define (TEXTURED, FILL, SOFT), which GlMeshPass puts before the source.
extern const char* const MeshVertexShader;
extern const char* const MeshFragmentShader;
// The sky: a gradient by view elevation from the horizon colour up to the zenith, in bands.
extern const char* const SkyVertexShader;
extern const char* const SkyFragmentShader;
// Particles: camera-facing soft round quads, one instance each.
extern const char* const ParticleVertexShader;
extern const char* const ParticleFragmentShader;
// Flat shapes and glyphs: UI images (rectangles, rounded rectangles, circles, triangles)
// and text from the distance-field glyph atlas, in world space or screen pixels.
extern const char* const ShapeVertexShader;
extern const char* const ShapeFragmentShader;

}  // namespace detail
