#pragma once
#include <string>

#include "platform/math/Math.h"
#include "platform/render/gl/detail/GlProgram.h"

namespace detail {

// Paints the background: the horizon colour where the view looks level or down, blending
// up to the zenith colour straight above.
class GlSkyPass {
public:
    GlSkyPass() = default;
    ~GlSkyPass();
    GlSkyPass(const GlSkyPass&) = delete;
    GlSkyPass& operator=(const GlSkyPass&) = delete;

    bool Build(std::string& error);
    // For the camera seen through `worldToCamera` and `projection` (CameraView's).
    void Draw(const Matrix4& worldToCamera, const Matrix4& projection, Color horizon, Color zenith);

private:
    GlProgram _program;
    unsigned _vertexArray = 0;
};

}  // namespace detail
