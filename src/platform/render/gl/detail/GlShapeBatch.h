#pragma once
#include <vector>

#include "platform/math/Math.h"

namespace detail {

// Shape kinds the shape shader draws (GlShaderSource.h).
enum class ShapeKind { Plain = 0, Rounded = 1, Ellipse = 2, Triangle = 3, Glyph = 4, Picture = 5 };

struct ShapeVertex {
    Vector3 position{0, 0, 0};
    Vector2 uv{0, 0};
    Color color;
    Vector4 shape{0, 0, 0, 0};  // kind and its parameters, as the shader reads them
    Color outline = Color::Clear;
};

// Triangles of flat shapes and glyphs collected for one draw with the shape shader.
class GlShapeBatch {
public:
    GlShapeBatch();
    ~GlShapeBatch();
    GlShapeBatch(const GlShapeBatch&) = delete;
    GlShapeBatch& operator=(const GlShapeBatch&) = delete;

    void Clear() { _vertices.clear(); }
    bool Empty() const { return _vertices.empty(); }
    size_t TriangleCount() const { return _vertices.size() / 3; }
    // Corners in order around the quad (bottom-left, top-left, top-right, bottom-right).
    void Quad(const ShapeVertex& a, const ShapeVertex& b, const ShapeVertex& c, const ShapeVertex& d);
    // A polygon every point of which the first vertex sees (convex ones, radial fills).
    void Fan(const std::vector<ShapeVertex>& polygon);
    // Sends the triangles and draws them with the program in use; one draw call.
    void Draw();

private:
    std::vector<ShapeVertex> _vertices;
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
};

}  // namespace detail
