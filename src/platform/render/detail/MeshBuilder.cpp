/*
 * Turns parametric shapes into one set of position, normal and uv arrays plus an index list per
 * sub-mesh, and hands them over as a Mesh. Each shape goes through Vertex, which applies the
 * current placement, and Triangle, which picks the winding from the normals already stored, so
 * vertices must be added before the triangles that use them. Round shapes are mostly rows of
 * vertices from Ring joined by Stitch, while flat ones give each face its own corners. Finish
 * empties the builder and returns it to its starting state.
 */
#include "platform/render/detail/MeshBuilder.h"

#include <cmath>

namespace detail {

uint32_t MeshBuilder::Vertex(Vector3 position, Vector3 normal, Vector2 uv) {
    // The inverse transpose keeps normals perpendicular to the surface when placement scales
    // unevenly: a y scale of 0.45 divides the normal's y by 0.45 instead of shrinking it.
    // Placement must therefore be invertible, so no axis may be scaled to zero.
    Matrix4 normalMatrix = glm::transpose(Mat4::Inverse(placement));
    _vertices.push_back(Mat4::MultiplyPoint(placement, position));
    _normals.push_back(Vec3::Normalized(Mat4::MultiplyVector(normalMatrix, normal)));
    _uv.push_back(uv);
    return static_cast<uint32_t>(_vertices.size() - 1);
}

// Callers may pass the corners in either order, but their normals must lie on the side meant to be
// seen. For the top of a Box, x cross z gives -Y while the normals sum to +Y, so the dot product
// is negative and b and c are swapped.
void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    Vector3 facing = Vec3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
    if (Vec3::SqrMagnitude(facing) == 0) return;  // a degenerate sliver (a pole) draws nothing
    Vector3 wanted = _normals[a] + _normals[b] + _normals[c];
    if (Vec3::Dot(facing, wanted) < 0) std::swap(b, c);
    _subMeshes.back().insert(_subMeshes.back().end(), {a, b, c});
}

// The four corners are u and v apart and are not shared with other faces, which keeps the edges
// between faces sharp.
void MeshBuilder::Face(Vector3 corner, Vector3 u, Vector3 v, Vector3 normal) {
    uint32_t a = Vertex(corner, normal, {0, 0});
    uint32_t b = Vertex(corner + u, normal, {1, 0});
    uint32_t c = Vertex(corner + u + v, normal, {1, 1});
    uint32_t d = Vertex(corner + v, normal, {0, 1});
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshBuilder::Box(Vector3 center, Vector3 size) {
    Vector3 h = size * 0.5f;
    Vector3 x{size.x, 0, 0}, y{0, size.y, 0}, z{0, 0, size.z};
    // The first edge of the four walls runs +x, -x, -z and +z, one continuous way round the box,
    // so u is not mirrored from wall to wall.
    Face(center + Vector3{-h.x, -h.y, -h.z}, x, y, {0, 0, -1});
    Face(center + Vector3{h.x, -h.y, h.z}, -x, y, {0, 0, 1});
    Face(center + Vector3{-h.x, -h.y, h.z}, z * -1.0f, y, {-1, 0, 0});
    Face(center + Vector3{h.x, -h.y, -h.z}, z, y, {1, 0, 0});
    Face(center + Vector3{-h.x, h.y, -h.z}, x, z, {0, 1, 0});
    Face(center + Vector3{-h.x, -h.y, h.z}, x, z * -1.0f, {0, -1, 0});
}

// Adds segments + 1 vertices and returns the index of the first. The last repeats the first
// position with u = 1, so a texture does not run backwards across the seam. Angles start at +Z and
// reach +X a quarter of the way round. normalOut and normalY mix the radial and vertical parts of
// the normal: 1 and 0 for a wall, 0 and 1 for an upward cap; Vertex normalizes the result.
uint32_t MeshBuilder::Ring(Vector3 center, float radius, float y, float normalY, float normalOut, float v,
                           int segments) {
    uint32_t first = static_cast<uint32_t>(_vertices.size());
    for (int i = 0; i <= segments; ++i) {
        float angle = 2 * Mathf::PI * float(i) / float(segments);
        Vector3 out{std::sin(angle), 0, std::cos(angle)};
        Vertex(center + out * radius + Vector3{0, y, 0}, out * normalOut + Vector3{0, normalY, 0},
               {float(i) / float(segments), v});
    }
    return first;
}

// Both rings must have been made with this same segment count. Their repeated last vertex lets i +
// 1 reach the end without wrapping.
void MeshBuilder::Stitch(uint32_t lower, uint32_t upper, int segments) {
    for (int i = 0; i < segments; ++i) {
        uint32_t a = lower + uint32_t(i), b = lower + uint32_t(i) + 1;
        uint32_t c = upper + uint32_t(i), d = upper + uint32_t(i) + 1;
        Triangle(a, c, d);
        Triangle(a, d, b);
    }
}

void MeshBuilder::Cylinder(Vector3 center, float radius, float height, int segments) {
    float h = height * 0.5f;
    // The two Ring calls may be evaluated in either order; Stitch only needs their start indices,
    // so the surface is the same.
    Stitch(Ring(center, radius, -h, 0, 1, 0, segments), Ring(center, radius, h, 0, 1, 1, segments), segments);
    for (float side : {-1.0f, 1.0f}) {
        uint32_t middle = Vertex(center + Vector3{0, side * h, 0}, {0, side, 0}, {0.5f, 0.5f});
        // The cap needs its own rim, because the wall's vertices at the same positions carry
        // outward normals.
        uint32_t rim = Ring(center, radius, side * h, side, 0, 0, segments);
        for (int i = 0; i < segments; ++i) Triangle(middle, rim + uint32_t(i), rim + uint32_t(i) + 1);
    }
}

void MeshBuilder::Cone(Vector3 baseCenter, float radius, float height, int segments) {
    // The side runs radius inwards for height upwards, so (1 out, radius / height up) is
    // perpendicular to it: with 0.5 and 1, (-0.5, 1) dot (1, 0.5) is 0. Height must not be zero.
    float slope = radius / height;
    uint32_t rim = Ring(baseCenter, radius, 0, slope, 1, 0, segments);
    uint32_t tips = static_cast<uint32_t>(_vertices.size());
    // No single normal suits the tip, so each segment gets its own tip vertex there, with the
    // normal of the segment's middle angle.
    for (int i = 0; i < segments; ++i) {
        float angle = 2 * Mathf::PI * (float(i) + 0.5f) / float(segments);
        Vertex(baseCenter + Vector3{0, height, 0}, Vector3{std::sin(angle), slope, std::cos(angle)},
               {0.5f, 1});
    }
    for (int i = 0; i < segments; ++i) Triangle(rim + uint32_t(i), tips + uint32_t(i), rim + uint32_t(i) + 1);
    uint32_t middle = Vertex(baseCenter, {0, -1, 0}, {0.5f, 0.5f});
    uint32_t base = Ring(baseCenter, radius, 0, -1, 0, 0, segments);
    for (int i = 0; i < segments; ++i) Triangle(middle, base + uint32_t(i), base + uint32_t(i) + 1);
}

// Lays rings + 1 rings from the bottom pole to the top one. On a sphere the normal is the
// direction from the centre, so y and out serve both position and normal.
void MeshBuilder::Sphere(Vector3 center, float radius, int segments, int rings) {
    uint32_t previous = 0;
    for (int r = 0; r <= rings; ++r) {
        float polar = Mathf::PI * float(r) / float(rings);  // 0 at the bottom pole
        float y = -std::cos(polar), out = std::sin(polar);
        uint32_t ring = Ring(center, radius * out, radius * y, y, out, float(r) / float(rings), segments);
        if (r > 0) Stitch(previous, ring, segments);
        previous = ring;
    }
}

void MeshBuilder::Capsule(Vector3 center, float radius, float height, int segments, int rings) {
    // Half the length of the straight part. A height below twice the radius clamps it to 0, which
    // leaves a sphere.
    float straight = std::max(height * 0.5f - radius, 0.0f);
    int half = std::max(rings / 2, 1);
    uint32_t previous = 0;
    // The lower cap from its pole to the equator, then the upper cap from the equator up.
    for (int r = 0; r <= 2 * half + 1; ++r) {
        // The equator is laid twice, once per cap, and stitching the two copies makes the straight
        // wall. With 12 rings, half is 6: r = 6 and r = 7 both give step 6, but shift moves one
        // down and the other up.
        bool upper = r > half;
        int step = upper ? r - 1 : r;
        float polar = Mathf::PI * 0.5f * float(step) / float(half);
        float y = -std::cos(polar), out = std::sin(polar);
        float shift = upper ? straight : -straight;
        uint32_t ring =
            Ring(center, radius * out, radius * y + shift, y, out, float(r) / float(2 * half + 1), segments);
        if (r > 0) Stitch(previous, ring, segments);
        previous = ring;
    }
}

void MeshBuilder::Plane(float size, int cells) {
    uint32_t first = static_cast<uint32_t>(_vertices.size());
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column) {
            float u = float(column) / float(cells), v = float(row) / float(cells);
            Vertex({(u - 0.5f) * size, 0, (v - 0.5f) * size}, {0, 1, 0}, {u, v});
        }
    // Rows hold one more vertex than cells, so 10 cells make rows of 11 and a + stride is the
    // vertex one row further along z.
    uint32_t stride = uint32_t(cells) + 1;
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            uint32_t a = first + uint32_t(row) * stride + uint32_t(column);
            Triangle(a, a + stride, a + stride + 1);
            Triangle(a, a + stride + 1, a + 1);
        }
}

void MeshBuilder::Quad(float width, float height) {
    Face({-width * 0.5f, -height * 0.5f, 0}, {width, 0, 0}, {0, height, 0}, {0, 0, -1});
}

// Each spoke points from the centre to the middle of the tube, and the inner loop goes round the
// tube there. Both loops repeat their first vertices at the end to close the uv range, hence the
// stride of minorSegments + 1.
void MeshBuilder::Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    uint32_t first = static_cast<uint32_t>(_vertices.size());
    for (int i = 0; i <= majorSegments; ++i) {
        float around = 2 * Mathf::PI * float(i) / float(majorSegments);
        Vector3 spoke{std::cos(around), std::sin(around), 0};
        for (int j = 0; j <= minorSegments; ++j) {
            float tube = 2 * Mathf::PI * float(j) / float(minorSegments);
            Vector3 normal = spoke * std::cos(tube) + Vector3{0, 0, std::sin(tube)};
            Vertex(spoke * majorRadius + normal * minorRadius, normal,
                   {float(i) / float(majorSegments), float(j) / float(minorSegments)});
        }
    }
    uint32_t stride = uint32_t(minorSegments) + 1;
    for (int i = 0; i < majorSegments; ++i)
        for (int j = 0; j < minorSegments; ++j) {
            uint32_t a = first + uint32_t(i) * stride + uint32_t(j);
            Triangle(a, a + stride, a + stride + 1);
            Triangle(a, a + stride + 1, a + 1);
        }
}

void MeshBuilder::Ramp() {
    Vector3 slopeNormal = Vec3::Normalized({0, 1, -1});
    Face({-0.5f, 0, -0.5f}, {1, 0, 0}, {0, 1, 1}, slopeNormal);
    Face({-0.5f, 0, 0.5f}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0});
    Face({0.5f, 0, 0.5f}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    for (float side : {-0.5f, 0.5f}) {
        // side is the x position as well as the sign: 0.5 doubled gives the unit normal +X.
        Vector3 normal{side * 2, 0, 0};
        uint32_t a = Vertex({side, 0, -0.5f}, normal, {0, 0});
        uint32_t b = Vertex({side, 0, 0.5f}, normal, {1, 0});
        uint32_t c = Vertex({side, 1, 0.5f}, normal, {1, 1});
        Triangle(a, b, c);
    }
}

void MeshBuilder::Quad4(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    uint32_t ia = Vertex(a, normal, {0, 0});
    uint32_t ib = Vertex(b, normal, {1, 0});
    uint32_t ic = Vertex(c, normal, {1, 1});
    uint32_t id = Vertex(d, normal, {0, 1});
    Triangle(ia, ib, ic);
    Triangle(ia, ic, id);
}

void MeshBuilder::Prism(Vector3 center, float radius, float height, int sides, bool bottomCap, bool topCap,
                        float turn) {
    float h = height * 0.5f;
    auto corner = [&](int i) {
        // Without turn the first corner lies on +Z, so four sides stand as a diamond; a turn of 45
        // degrees squares them to the axes.
        float angle = (2 * Mathf::PI * float(i) / float(sides)) + turn * Mathf::Deg2Rad;
        return Vector3{std::sin(angle), 0, std::cos(angle)};
    };
    uint32_t first = static_cast<uint32_t>(_vertices.size());
    for (int i = 0; i <= sides; ++i) {
        Vector3 out = corner(i);
        float u = float(i) / float(sides);
        Vertex(center + out * radius + Vector3{0, -h, 0}, out, {u, 0});
        Vertex(center + out * radius + Vector3{0, h, 0}, out, {u, 1});
    }
    for (int i = 0; i < sides; ++i) {
        // Bottom and top vertices alternate, so a and a + 1 are one upright edge and a + 2 and a +
        // 3 the next.
        uint32_t a = first + uint32_t(2 * i);
        Triangle(a, a + 1, a + 3);
        Triangle(a, a + 3, a + 2);
    }
    for (float side : {-1.0f, 1.0f}) {
        if ((side < 0 && !bottomCap) || (side > 0 && !topCap)) continue;
        uint32_t rim = static_cast<uint32_t>(_vertices.size());
        for (int i = 0; i < sides; ++i) {
            Vector3 out = corner(i);
            Vertex(center + out * radius + Vector3{0, side * h, 0}, {0, side, 0},
                   {0.5f + out.x * 0.5f, 0.5f + out.z * 0.5f});
        }
        // A fan from the first rim vertex needs no centre: four sides give (0, 1, 2) and (0, 2,
        // 3).
        for (int i = 1; i + 1 < sides; ++i) Triangle(rim, rim + uint32_t(i), rim + uint32_t(i) + 1);
    }
}

void MeshBuilder::TaperedBox(Vector3 baseCenter, Vector2 bottomSize, Vector2 topSize, float height) {
    Vector2 b = bottomSize * 0.5f, t = topSize * 0.5f;
    Vector3 up{0, height, 0};
    // Corners counter-clockwise seen from above: -x-z, +x-z, +x+z, -x+z.
    Vector3 low[4] = {{-b.x, 0, -b.y}, {b.x, 0, -b.y}, {b.x, 0, b.y}, {-b.x, 0, b.y}};
    Vector3 high[4] = {Vector3{-t.x, 0, -t.y} + up, Vector3{t.x, 0, -t.y} + up, Vector3{t.x, 0, t.y} + up,
                       Vector3{-t.x, 0, t.y} + up};
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        Vector3 along = low[j] - low[i];
        Vector3 rise = high[i] - low[i];
        // Rise cross along points outwards for a positive height: on the first side, +Y cross +X
        // is -Z. The edge comes from the bottom face, so bottomSize must not be zero.
        Vector3 normal = Vec3::Normalized(Vec3::Cross(rise, along));
        Quad4(baseCenter + low[i], baseCenter + low[j], baseCenter + high[j], baseCenter + high[i], normal);
    }
    Quad4(baseCenter + high[0], baseCenter + high[1], baseCenter + high[2], baseCenter + high[3], {0, 1, 0});
    Quad4(baseCenter + low[0], baseCenter + low[1], baseCenter + low[2], baseCenter + low[3], {0, -1, 0});
}

void MeshBuilder::Tube(Vector3 center, float outerRadius, float innerRadius, float height, int segments) {
    float h = height * 0.5f;
    Stitch(Ring(center, outerRadius, -h, 0, 1, 0, segments), Ring(center, outerRadius, h, 0, 1, 1, segments),
           segments);
    // A normalOut of -1 points at the axis, so Triangle turns this wall to face the hole.
    Stitch(Ring(center, innerRadius, -h, 0, -1, 0, segments),
           Ring(center, innerRadius, h, 0, -1, 1, segments), segments);
    for (float side : {-1.0f, 1.0f}) {
        uint32_t outer = Ring(center, outerRadius, side * h, side, 0, 0, segments);
        uint32_t inner = Ring(center, innerRadius, side * h, side, 0, 1, segments);
        Stitch(inner, outer, segments);
    }
}

void MeshBuilder::Bipyramid(Vector3 center, float radius, float height, int sides) {
    float h = height * 0.5f;
    uint32_t top = Vertex(center + Vector3{0, h, 0}, {0, 1, 0}, {0.5f, 1});
    uint32_t bottom = Vertex(center - Vector3{0, h, 0}, {0, -1, 0}, {0.5f, 0});
    uint32_t rim = static_cast<uint32_t>(_vertices.size());
    for (int i = 0; i < sides; ++i) {
        float angle = 2 * Mathf::PI * float(i) / float(sides);
        Vector3 out{std::sin(angle), 0, std::cos(angle)};
        Vertex(center + out * radius, out, {float(i) / float(sides), 0.5f});
    }
    for (int i = 0; i < sides; ++i) {
        // This rim has no repeated vertex, so the last side wraps back to the first.
        uint32_t a = rim + uint32_t(i), b = rim + uint32_t((i + 1) % sides);
        Triangle(top, a, b);
        Triangle(bottom, a, b);
    }
}

void MeshBuilder::SmoothBox(Vector3 baseCenter, Vector2 bottomSize, Vector2 topSize, float height,
                            bool bottomFace) {
    Vector2 sizes[2] = {bottomSize * 0.5f, topSize * 0.5f};
    uint32_t first = static_cast<uint32_t>(_vertices.size());
    // Corners: bit 0 +x, bit 1 +z, bit 2 top.
    for (int c = 0; c < 8; ++c) {
        // Corner 5 is binary 101: +x, -z and top, so it takes half of topSize and sits at height.
        Vector2 half = sizes[(c >> 2) & 1];
        Vector3 sign{(c & 1) ? 1.0f : -1.0f, (c & 4) ? 1.0f : -1.0f, (c & 2) ? 1.0f : -1.0f};
        Vector3 at = baseCenter + Vector3{sign.x * half.x, (c & 4) ? height : 0, sign.z * half.y};
        Vertex(at, Vec3::Normalized(sign), {sign.x * 0.5f + 0.5f, sign.y * 0.5f + 0.5f});
    }
    const int faces[6][4] = {{0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4},
                             {1, 3, 7, 5}, {4, 5, 7, 6}, {0, 1, 3, 2}};
    for (const auto& f : faces) {
        // The bottom must stay last in the table, since leaving it out ends the loop. Its corners
        // are still added, as the walls use them.
        if (!bottomFace && &f == &faces[5]) break;
        Triangle(first + uint32_t(f[0]), first + uint32_t(f[1]), first + uint32_t(f[2]));
        Triangle(first + uint32_t(f[0]), first + uint32_t(f[2]), first + uint32_t(f[3]));
    }
}

// Triangle appends to the last list, so this only redirects indices; vertices stay in the common
// arrays.
void MeshBuilder::NextSubMesh() {
    _subMeshes.emplace_back();
}

// The arrays are moved into the mesh, not copied, and the builder is then replaced by a new one
// with identity placement and a single empty sub-mesh.
std::shared_ptr<Mesh> MeshBuilder::Finish(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(_vertices));
    mesh->SetNormals(std::move(_normals));
    mesh->SetUv(std::move(_uv));
    mesh->SetSubMeshCount(static_cast<int>(_subMeshes.size()));
    for (size_t i = 0; i < _subMeshes.size(); ++i)
        mesh->SetTriangles(std::move(_subMeshes[i]), static_cast<int>(i));
    *this = MeshBuilder{};
    return mesh;
}

}  // namespace detail
