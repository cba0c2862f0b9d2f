/*
 * Holds the GLSL text of four programs: meshes, sky, particles and flat shapes. Each body lacks a
 * "#version" line and relies on GlslHeader being put in front. Within a pair, the outputs of the
 * vertex stage must match the inputs of the fragment stage in name and type, so both mesh stages
 * need the same #defines. Attribute locations and uniform names are a contract with the C++ that
 * fills them. Fragment colours are written without alpha multiplied in, because the particle and
 * shape passes blend by source alpha; that is why the glyph branch divides its mixed colour by
 * alpha.
 */
#include "platform/render/gl/detail/GlShaderSource.h"

namespace detail {

#ifdef __EMSCRIPTEN__
// Full precision everywhere, as the desktop computes: the glyphs' distance field and the
// fog would band at the fragment stage's lower defaults.
const char* const GlslHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
#else
// The newline matters: it ends the directive, so the text that follows starts on its own line.
// Desktop GLSL needs no default precision for floats, hence the shorter header.
const char* const GlslHeader = "#version 330 core\n";
#endif

// Variants by #define: TEXTURED samples the material's texture, FILL splits the colour at
// "_Progress", SOFT fades the alpha towards the rim of the uv square. Without them
// everything is worked out per vertex and the fragment shader only writes the colour:
// the software renderer pays for every varying and every fragment instruction.
const char* const MeshVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 4) in mat4 aModel;

uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uRim;
uniform float uLit;
uniform vec3 uFog;  // start, end, strength
uniform vec3 uFogColor;
uniform vec4 uColor;
uniform vec2 uFillRange;  // the mesh's lowest y and 1 / its height

#if defined(TEXTURED) || defined(FILL)
out vec3 vLight;   // what the surface colour is multiplied by, fog taken out
out vec3 vFogAdd;  // the fog's share, added
#else
out vec4 vColor;
#endif
#if defined(TEXTURED) || defined(SOFT)
out vec2 vUv;
#endif
#ifdef FILL
out float vFill;
#endif

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    mat3 m = mat3(aModel);
    // The cofactor matrix turns normals right under any scale, without an inverse.
    vec3 c0 = cross(m[1], m[2]);
    vec3 normal = c0 * aNormal.x + cross(m[2], m[0]) * aNormal.y + cross(m[0], m[1]) * aNormal.z;
    normal = normalize(normal * sign(dot(m[0], c0)));
    vec3 toEye = uCameraPosition - world.xyz;
    float distance = length(toEye);
    float diffuse = max(dot(normal, uTowardsLight), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5);
    float edge = 1.0 - max(dot(normal, toEye / max(distance, 1e-4)), 0.0);
    vec3 light = mix(vec3(1.0), ambient + uLightColor * diffuse + vec3(edge * edge * edge * uRim), uLit);
    float fog = clamp((distance - uFog.x) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0) * uFog.z;
#if defined(TEXTURED) || defined(FILL)
    vLight = light * (1.0 - fog);
    vFogAdd = uFogColor * fog;
#else
    vColor = vec4(mix(uColor.rgb * light, uFogColor, fog), uColor.a);
#endif
#if defined(TEXTURED) || defined(SOFT)
    vUv = aUv;
#endif
#ifdef FILL
    vFill = (aPosition.y - uFillRange.x) * uFillRange.y;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Without TEXTURED or FILL the colour arrives finished. With either, the surface colour is known
// only here, so light and fog come as a factor and an addend that give the same result as the
// vertex stage's mix: colour 0.5, light 0.8, fog 0.25 and fog colour 1 make 0.5 * 0.6 + 0.25 =
// 0.55. FILL picks its colour before the texture multiplies it, so both parts are textured. With
// SOFT, r is 1 at the middle of each side of the uv square and about 1.41 at its corners, which
// therefore fade out fully.
const char* const MeshFragmentShader = R"(
#if defined(TEXTURED) || defined(FILL)
in vec3 vLight;
in vec3 vFogAdd;
#else
in vec4 vColor;
#endif
#if defined(TEXTURED) || defined(SOFT)
in vec2 vUv;
#endif
#ifdef FILL
in float vFill;
uniform float uProgress;
uniform vec4 uEmptyColor;
#endif
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform float uSoftness;
out vec4 outColor;

void main() {
#if defined(TEXTURED) || defined(FILL)
    vec4 base = uColor;
#ifdef FILL
    if (vFill > uProgress) base = uEmptyColor;
#endif
#ifdef TEXTURED
    base *= texture(uTexture, vUv);
#endif
    vec4 color = vec4(base.rgb * vLight + vFogAdd, base.a);
#else
    vec4 color = vColor;
#endif
#ifdef SOFT
    float r = length(vUv - vec2(0.5)) * 2.0;
    color.a *= 1.0 - smoothstep(1.0 - uSoftness, 1.0, r);
#endif
    outColor = color;
}
)";

// Horizontal bands over the screen, coloured per vertex by the elevation of the view ray
// through them: the fragment shader only writes the colour.
const char* const SkyVertexShader = R"(
uniform mat3 uCameraToWorld;  // the camera's turn
uniform vec2 uHalfView;       // tangents of half the view across and up; 0 for orthographic
uniform int uBands;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec3 vColor;
void main() {
    // A triangle strip: two vertices (left, right) per band edge, from the bottom up.
    float row = float(gl_VertexID / 2) / float(uBands);
    vec2 ndc = vec2(float(gl_VertexID % 2) * 2.0 - 1.0, row * 2.0 - 1.0);
    vec3 direction = uCameraToWorld * vec3(ndc * uHalfView, 1.0);
    float up = clamp(normalize(direction).y, 0.0, 1.0);
    vColor = mix(uHorizon, uZenith, sqrt(up));
    // At the far plane, so that drawn after the opaque meshes it only fills what they left.
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The gradient's square root is taken only at band edges and interpolated between them, so uBands
// decides how closely the sky follows the curve. A strip of 4 bands needs 10 vertices, two for
// each of its 5 edges.
const char* const SkyFragmentShader = R"(
in vec3 vColor;
out vec4 outColor;
void main() {
    outColor = vec4(vColor, 1.0);
}
)";

// Corners run from -0.5 to 0.5, so aCentreSize.w is the full width of the quad. With size 2,
// corner (0.5, -0.5) lands one unit right of the centre and one down, along the camera's axes.
// vLocal doubles the corner to -1..1, which puts the circle touching the quad's sides at length 1
// for the fragment stage.
const char* const ParticleVertexShader = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vLocal;
out vec4 vColor;
void main() {
    vec3 world = aCentreSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCentreSize.w;
    vLocal = aCorner * 2.0;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Full alpha up to 0.55 of the radius, half at 0.775 and none from 1 on, so the quad's corners at
// about 1.41 never show. Fragments at or below 0.002, about half a step of an 8-bit channel, are
// dropped before blending.
const char* const ParticleFragmentShader = R"(
in vec2 vLocal;
in vec4 vColor;
out vec4 outColor;
void main() {
    float r = length(vLocal);
    float alpha = vColor.a * (1.0 - smoothstep(0.55, 1.0, r));
    if (alpha <= 0.002) discard;
    outColor = vec4(vColor.rgb, alpha);
}
)";

// Positions arrive already placed, in the world or in pixels; only the matrix differs between the
// two uses. vShape is flat because it holds a kind and sizes that must not be interpolated: a
// triangle takes them from one of its vertices, so all three should carry the same values. For
// kinds 1 to 3 the fragment stage turns a signed distance in pixels into coverage, 0.5 on the edge
// itself, 1 from half a pixel inside and 0 from half a pixel outside, which smooths the edge over
// one pixel.
const char* const ShapeVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aOutline;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;
out vec4 vOutline;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vOutline = aOutline;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// aShape.x is the kind: 0 plain, 1 rounded rectangle, 2 ellipse, 3 right-pointing triangle
// (yz: the rectangle's size in pixels, w: the corner radius), 4 glyph (y: the fill edge,
// z: the outline edge or below 0 for none), 5 picture (the texture on unit 1 over the rect).
const char* const ShapeFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
in vec4 vOutline;
uniform sampler2D uGlyphs;
uniform sampler2D uPicture;
out vec4 outColor;

float Coverage(float signedPixels) { return clamp(0.5 - signedPixels, 0.0, 1.0); }

void main() {
    int kind = int(vShape.x + 0.5);
    vec2 size = vShape.yz;
    if (kind == 4) {
        float d = texture(uGlyphs, vUv).r;
        float w = max(fwidth(d) * 0.7, 1e-3);
        float fill = smoothstep(vShape.y - w, vShape.y + w, d);
        float ring = vShape.z >= 0.0 ? smoothstep(vShape.z - w, vShape.z + w, d) : 0.0;
        float alpha = fill * vColor.a + (1.0 - fill) * ring * vOutline.a;
        if (alpha <= 0.002) discard;
        vec3 rgb = mix(vOutline.rgb * ring * vOutline.a, vColor.rgb * vColor.a, fill) / alpha;
        outColor = vec4(rgb, alpha);
        return;
    }
    if (kind == 5) {
        vec4 texel = texture(uPicture, vUv) * vColor;
        if (texel.a <= 0.002) discard;
        outColor = texel;
        return;
    }
    float coverage = 1.0;
    vec2 p = vUv * size;
    if (kind == 1) {
        float r = min(vShape.w, min(size.x, size.y) * 0.5);
        vec2 q = abs(p - size * 0.5) - (size * 0.5 - vec2(r));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        coverage = Coverage(d);
    } else if (kind == 2) {
        vec2 q = (vUv - vec2(0.5)) * 2.0;
        float d = (length(q) - 1.0) * min(size.x, size.y) * 0.5;
        coverage = Coverage(d);
    } else if (kind == 3) {
        vec2 tip = vec2(size.x, size.y * 0.5);
        vec2 upper = normalize(vec2(size.y * 0.5, size.x));
        vec2 lower = normalize(vec2(size.y * 0.5, -size.x));
        float dUpper = dot(p - tip, upper);
        float dLower = dot(p - tip, lower);
        float d = max(max(-p.x, dUpper), dLower);
        coverage = Coverage(d);
    }
    float alpha = vColor.a * coverage;
    if (alpha <= 0.002) discard;
    outColor = vec4(vColor.rgb, alpha);
}
)";

}  // namespace detail
