/*
 * Tells the bound vertex array where each attribute slot finds its data, for interleaved mesh
 * vertices and per-instance matrices. The pointers capture whichever buffer is bound at the time,
 * so binding comes first.
 */
#include "platform/render/gl/detail/GlVertexLayout.h"

#include "platform/render/gl/detail/GlApi.h"

namespace detail {

namespace {
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
}  // namespace

void DescribeMeshVertex() {
    constexpr GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(PositionAttribute);
    glVertexAttribPointer(PositionAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                          Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(NormalAttribute);
    glVertexAttribPointer(NormalAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                          Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(UvAttribute);
    glVertexAttribPointer(UvAttribute, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
}

void PointInstanceMatrices(unsigned buffer, size_t offset) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // An attribute holds at most four floats, so a matrix takes one slot per column. With `offset`
    // 128, column 2 feeds slot 6 from byte 160.
    for (unsigned column = 0; column < 4; ++column) {
        unsigned slot = InstanceMatrixAttribute + column;
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                              Offset(offset + column * sizeof(Vector4)));
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(slot, 1);
    }
}

}  // namespace detail
