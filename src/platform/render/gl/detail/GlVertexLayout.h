#pragma once
#include <cstddef>

#include "platform/math/Math.h"

namespace detail {

// Attribute slots shared by the mesh shaders and the vertex arrays that feed them.
enum GlAttribute : unsigned {
    PositionAttribute = 0,
    NormalAttribute = 1,
    UvAttribute = 2,
    InstanceMatrixAttribute = 4,  // four slots: 4..7, one column each
};

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

// With the mesh's vertex buffer bound to GL_ARRAY_BUFFER and its vertex array bound:
// points the position, normal and uv slots at it.
void DescribeMeshVertex();
// With a vertex array bound: per-instance matrices from `buffer`, starting `offset` bytes in.
void PointInstanceMatrices(unsigned buffer, size_t offset);

}  // namespace detail
