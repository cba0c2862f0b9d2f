#pragma once
#include <memory>
#include <string>

#include "platform/render/Mesh.h"

namespace detail {

// Accumulates primitives into one mesh. Shapes are placed by `placement` (applied to
// whatever is added after it is set); triangles are turned to face the way their
// vertices' normals point, so every shape comes out clockwise seen from outside.
class MeshBuilder {
public:
    Matrix4 placement{1};

    void Box(Vector3 center, Vector3 size);
    // Along Y, centred; caps at both ends.
    void Cylinder(Vector3 center, float radius, float height, int segments);
    void Cone(Vector3 baseCenter, float radius, float height, int segments);
    void Sphere(Vector3 center, float radius, int segments, int rings);
    // Along Y; `height` counts the caps, as a capsule collider's does.
    void Capsule(Vector3 center, float radius, float height, int segments, int rings);
    // Flat in XZ facing up, `size` a side, `cells` squares a side.
    void Plane(float size, int cells);
    // In XY facing -Z (towards a camera looking along +Z).
    void Quad(float width, float height);
    // A doughnut in the XY plane (upright across a track running along Z).
    void Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments);
    // A wedge on the XZ square [-0.5, 0.5]: height 0 at z = -0.5 rising to 1 at z = 0.5.
    void Ramp();

    std::shared_ptr<Mesh> Finish(std::string name);

private:
    uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    void Face(Vector3 corner, Vector3 u, Vector3 v, Vector3 normal);
    // A ring of vertices around Y at height y, for revolved shapes.
    uint32_t Ring(Vector3 center, float radius, float y, float normalY, float normalOut, float v,
                  int segments);
    void Stitch(uint32_t lower, uint32_t upper, int segments);

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<uint32_t> _triangles;
};

}  // namespace detail
