/*
 * Paints a two-colour gradient as one triangle strip behind the scene, fed by uniforms alone: the
 * vertex array holds no attributes. Build must succeed before Draw, and the depth, blend and cull
 * states Draw sets stay set afterwards.
 */
#include "platform/render/gl/detail/GlSkyPass.h"

#include "platform/render/gl/detail/GlApi.h"

#include "platform/render/gl/detail/GlShaderSource.h"

namespace detail {

GlSkyPass::~GlSkyPass() {
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
}

bool GlSkyPass::Build(std::string& error) {
    glGenVertexArrays(1, &_vertexArray);
    return _program.Build("sky", SkyVertexShader, SkyFragmentShader, error);
}

namespace {
constexpr int Bands = 24;  // enough that the gradient's curve shows no kinks
}

void GlSkyPass::Draw(const Matrix4& worldToCamera, const Matrix4& projection, Color horizon, Color zenith) {
    // Only where no opaque mesh was drawn (the depth buffer still at the far plane).
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    _program.Use();
    bool orthographic = projection[3][3] == 1;
    // Inverting the projection's scale gives the view's half extent at distance 1: a scale of 2
    // gives 0.5. Orthographic rays are parallel, so theirs is zero.
    Vector2 halfView = orthographic ? Vector2{0, 0} : Vector2{1 / projection[0][0], 1 / projection[1][1]};
    _program.Set("uCameraToWorld", glm::transpose(glm::mat3(worldToCamera)));
    _program.Set("uHalfView", halfView);
    _program.Set("uBands", Bands);
    _program.Set("uHorizon", Vector3{horizon.r, horizon.g, horizon.b});
    _program.Set("uZenith", Vector3{zenith.r, zenith.g, zenith.b});
    glBindVertexArray(_vertexArray);
    // Each band edge has two vertices: 24 bands have 25 edges, so 50 vertices.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (Bands + 1));
    glBindVertexArray(0);
}

}  // namespace detail
