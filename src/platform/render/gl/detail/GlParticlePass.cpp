/*
 * Draws a list's particles with a single instanced call. Build compiles the program and records
 * the attribute layout in a vertex array: one unit square read per vertex, and one ParticleVertex
 * read per instance. Draw sets its own depth and blend state, refills the instance buffer and
 * issues the call, so Build must have succeeded first.
 */
#include "platform/render/gl/detail/GlParticlePass.h"

#include "platform/render/gl/detail/GlApi.h"

#include <cstddef>

#include "platform/render/DrawList.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/render/gl/detail/GlShaderSource.h"

namespace detail {

namespace {
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
}  // namespace

GlParticlePass::~GlParticlePass() {
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
    if (_corners) glDeleteBuffers(1, &_corners);
    if (_particles) glDeleteBuffers(1, &_particles);
}

bool GlParticlePass::Build(std::string& error) {
    // Compiled before any buffer is made, so a failure leaves the handles at 0 and the destructor
    // skips them.
    if (!_program.Build("particle", ParticleVertexShader, ParticleFragmentShader, error)) return false;
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_corners);
    glGenBuffers(1, &_particles);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _corners);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, _particles);
    glEnableVertexAttribArray(1);
    // Four floats starting at position also take in the size that follows it, which Draw asserts.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          Offset(offsetof(ParticleVertex, position)));
    // A divisor of 1 steps the attribute once per instance, so all four corners read the same
    // particle.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          Offset(offsetof(ParticleVertex, color)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    return true;
}

void GlParticlePass::Draw(const DrawList& list, const Matrix4& viewProjection, GlFrameStats& stats) {
    if (list.particles.empty()) return;
    static_assert(offsetof(ParticleVertex, size) == offsetof(ParticleVertex, position) + sizeof(Vector3),
                  "the shader reads a particle's centre and size as one vec4");
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Matrix4& view = list.camera.worldToCamera;
    _program.Use();
    _program.Set("uViewProjection", viewProjection);
    // glm stores columns, so these three elements are the first row of the view rotation: the
    // camera's right axis in world space.
    _program.Set("uCameraRight", Vector3{view[0][0], view[1][0], view[2][0]});
    _program.Set("uCameraUp", Vector3{view[0][1], view[1][1], view[2][1]});
    glBindBuffer(GL_ARRAY_BUFFER, _particles);
    // The vertex array refers to the buffer, not to its storage, so a new size needs no new
    // attribute pointers.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.particles.size() * sizeof(ParticleVertex)),
                 list.particles.data(), GL_STREAM_DRAW);
    glBindVertexArray(_vertexArray);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(list.particles.size()));
    glBindVertexArray(0);
    ++stats.drawCalls;
    stats.triangles += 2 * list.particles.size();
}

}  // namespace detail
