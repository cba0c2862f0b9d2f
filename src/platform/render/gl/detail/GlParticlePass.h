#pragma once
#include <string>

#include "platform/math/Math.h"
#include "platform/render/gl/detail/GlProgram.h"

struct DrawList;
struct GlFrameStats;

namespace detail {

// Every particle of a list as a soft round quad turned to the camera, in one instanced
// draw call, blended over the scene without writing depth.
class GlParticlePass {
public:
    GlParticlePass() = default;
    ~GlParticlePass();
    GlParticlePass(const GlParticlePass&) = delete;
    GlParticlePass& operator=(const GlParticlePass&) = delete;

    bool Build(std::string& error);
    void Draw(const DrawList& list, const Matrix4& viewProjection, GlFrameStats& stats);

private:
    GlProgram _program;
    unsigned _vertexArray = 0;
    unsigned _corners = 0;
    unsigned _particles = 0;
};

}  // namespace detail
