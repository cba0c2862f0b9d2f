#pragma once

namespace detail {

// GLSL 330 core sources of the back end's programs.

// Meshes, instanced: lit per vertex (one key light, sky/ground ambient, a rim), fogged,
// with the fill split, an optional texture and the soft disc of blob shadows as variants
// chosen by #define (TEXTURED, FILL, SOFT); the "#version" line is the builder's.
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
