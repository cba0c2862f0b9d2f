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
    // An n-sided prism along Y, centred, with smooth sides (few sides still read as round);
    // each end is closed only when asked, so a part whose end hides inside another costs
    // no triangles there. `turn` rotates the corners about Y, in degrees.
    void Prism(Vector3 center, float radius, float height, int sides, bool bottomCap, bool topCap,
               float turn = 0);
    // A box whose top face is smaller (or larger) than its bottom one, flat faces.
    void TaperedBox(Vector3 baseCenter, Vector2 bottomSize, Vector2 topSize, float height);
    // A thick ring along Y (a millstone, a tyre on its side): outer and inner walls, both faces.
    void Tube(Vector3 center, float outerRadius, float innerRadius, float height, int segments);

    // Low shapes with every corner shared (smooth normals, few vertices): what costs a
    // software renderer least per instance. A double cone round Y, and a box with its top
    // face `topSize` (x, z) and its bottom `bottomSize`, base at `baseCenter`; without
    // `bottomFace` the box is open below, for a part no camera looks at from underneath.
    void Bipyramid(Vector3 center, float radius, float height, int sides);
    void SmoothBox(Vector3 baseCenter, Vector2 bottomSize, Vector2 topSize, float height,
                   bool bottomFace = true);

    // What is added from now on goes into the next sub-mesh (drawn with the next material).
    void NextSubMesh();

    std::shared_ptr<Mesh> Finish(std::string name);

private:
    uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    void Face(Vector3 corner, Vector3 u, Vector3 v, Vector3 normal);
    // A flat quad between four corners in order around it, facing `normal`.
    void Quad4(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal);
    // A ring of vertices around Y at height y, for revolved shapes.
    uint32_t Ring(Vector3 center, float radius, float y, float normalY, float normalOut, float v,
                  int segments);
    void Stitch(uint32_t lower, uint32_t upper, int segments);

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<std::vector<uint32_t>> _subMeshes{1};
};

}  // namespace detail
