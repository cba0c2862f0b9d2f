/*
 * Collects shape vertices as separate triangles and sends them all in one draw. Quad and Fan
 * append; Draw uploads and leaves the vertices in place, so they can still be counted afterwards
 * and Clear must start the next batch. The context must be current from construction to
 * destruction.
 */
#include "platform/render/gl/detail/GlShapeBatch.h"

#include "platform/render/gl/detail/GlApi.h"

#include <cstddef>

namespace detail {

namespace {
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
// Reads the buffer bound to GL_ARRAY_BUFFER at the time of the call, so bind that first.
void Attribute(unsigned slot, int components, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex), Offset(offset));
}
}  // namespace

GlShapeBatch::GlShapeBatch() {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    Attribute(0, 3, offsetof(ShapeVertex, position));
    Attribute(1, 2, offsetof(ShapeVertex, uv));
    Attribute(2, 4, offsetof(ShapeVertex, color));
    Attribute(3, 4, offsetof(ShapeVertex, shape));
    Attribute(4, 4, offsetof(ShapeVertex, outline));
    glBindVertexArray(0);
}

GlShapeBatch::~GlShapeBatch() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlShapeBatch::Quad(const ShapeVertex& a, const ShapeVertex& b, const ShapeVertex& c,
                        const ShapeVertex& d) {
    // Split along the diagonal from a to c, both halves winding the same way.
    _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
}

void GlShapeBatch::Fan(const std::vector<ShapeVertex>& polygon) {
    // Five points give three triangles; fewer than three points add none.
    for (size_t i = 1; i + 1 < polygon.size(); ++i)
        _vertices.insert(_vertices.end(), {polygon[0], polygon[i], polygon[i + 1]});
}

void GlShapeBatch::Draw() {
    if (_vertices.empty()) return;
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(ShapeVertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(_vertices.size()));
    glBindVertexArray(0);
}

}  // namespace detail
