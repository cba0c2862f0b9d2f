/*
 * Finds where a ray first enters a sphere, capsule, box or triangle mesh, and the surface normal
 * there. RayShape picks the test by shape kind and applies the distance limit to its answer. The
 * sphere and capsule formulas count on a direction of unit length, which also makes the ray
 * parameter a distance. Mesh tests read the world-space triangles and planes, so the mesh must
 * already be placed for the current pose.
 */
#include "platform/physics/detail/RayTests.h"

#include <cmath>

#include "platform/physics/detail/MeshData.h"
#include "platform/physics/detail/ShapeTests.h"

namespace detail {

namespace {

using glm::cross;
using glm::dot;

// Entry distance of the ray into a sphere, when it enters one ahead of the origin.
bool RaySphere(Vector3 o, Vector3 d, Vector3 centre, float radius, float& t) {
    Vector3 m = o - centre;
    float b = dot(m, d);
    float c = dot(m, m) - radius * radius;
    // The origin is outside and the ray heads away from the centre, so both roots lie behind it.
    if (c > 0 && b > 0) return false;
    float disc = b * b - c;
    if (disc < 0) return false;
    // The smaller root is the entry. From 5 units away, aimed at the centre of a ball of radius 1,
    // b = -5 and c = 24, so disc = 1 and t = 4. From inside the ball this root is negative and
    // counts as no hit.
    t = -b - std::sqrt(disc);
    return t >= 0;
}

// Entry into the side of the capsule's cylinder, between its two end circles.
bool RayCylinderSide(Vector3 o, Vector3 d, Vector3 p0, Vector3 p1, float radius, float& t, Vector3& normal) {
    Vector3 axis = p1 - p0;
    float length = glm::length(axis);
    if (length < 1e-9f) return false;
    Vector3 u = axis / length;
    Vector3 w = o - p0;
    // Removing the parts along the axis leaves a ray against a circle. What remains of d is
    // shorter than 1 unless the ray is square to the axis, hence the full quadratic with a.
    Vector3 dPerp = d - u * dot(d, u);
    Vector3 wPerp = w - u * dot(w, u);
    float a = dot(dPerp, dPerp);
    if (a < 1e-12f) return false;
    float b = 2 * dot(wPerp, dPerp);
    float c = dot(wPerp, wPerp) - radius * radius;
    float disc = b * b - 4 * a * c;
    if (disc < 0) return false;
    t = (-b - std::sqrt(disc)) / (2 * a);
    if (t < 0) return false;
    float along = dot(w + d * t, u);
    // Past either end the infinite cylinder is no longer the capsule's surface; RayCapsule tests
    // the end balls for that part.
    if (along < 0 || along > length) return false;
    normal = (wPerp + dPerp * t) / radius;
    return true;
}

bool RayCapsule(Vector3 o, Vector3 d, const WorldShape& s, RayResult& out) {
    Vector3 onAxis, onRay;
    // A start inside must be ruled out first. With an axis from x = 0 to 4, radius 1 and a ray
    // from x = 2 along +x, the far ball would otherwise report an entry at t = 1, within the
    // capsule.
    if (SegmentSegmentSqDistance(s.p0, s.p1, o, o, onAxis, onRay) < s.radius * s.radius) return false;
    // The capsule is the union of a cylinder and two balls: the ray enters it where it
    // first enters any of them.
    bool hit = false;
    float best = std::numeric_limits<float>::max();
    float t;
    Vector3 n;
    if (RayCylinderSide(o, d, s.p0, s.p1, s.radius, t, n) && t < best) best = t, out.normal = n, hit = true;
    for (Vector3 end : {s.p0, s.p1})
        if (RaySphere(o, d, end, s.radius, t) && t < best) {
            best = t;
            out.normal = glm::normalize(o + d * t - end);
            hit = true;
        }
    out.distance = best;
    return hit;
}

bool RayBox(Vector3 o, Vector3 d, const WorldShape& box, RayResult& out) {
    Vector3 rel = o - box.p0;
    float enter = -std::numeric_limits<float>::max(), leave = std::numeric_limits<float>::max();
    int enterAxis = -1;
    float enterSign = 1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        float start = dot(rel, box.axis[i]);
        float dir = dot(d, box.axis[i]);
        float h = box.half[i];
        if (std::abs(start) > h) inside = false;
        if (std::abs(dir) < 1e-12f) {
            // A ray parallel to this pair of faces never crosses them: it misses if it starts
            // outside them, otherwise they set no limit.
            if (std::abs(start) > h) return false;
            continue;
        }
        float t1 = (-h - start) / dir, t2 = (h - start) / dir;
        float sign = -1;
        if (t1 > t2) std::swap(t1, t2), sign = 1;
        // The box is entered when the last pair of faces is, so the largest entry decides the
        // normal. With start = -5, dir = 1 and h = 1 the ray is between the faces from t = 4 to 6
        // and enters through the negative one.
        if (t1 > enter) enter = t1, enterAxis = i, enterSign = sign;
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    if (inside || enterAxis < 0 || enter < 0) return false;
    out.distance = enter;
    out.normal = box.axis[enterAxis] * enterSign;
    return true;
}

bool RayTriangle(Vector3 o, Vector3 d, Vector3 a, Vector3 b, Vector3 c, float& t, Vector3& normal) {
    Vector3 e1 = b - a, e2 = c - a;
    Vector3 n = cross(e1, e2);
    if (dot(n, d) >= 0) return false;  // seen from behind, or edge on
    Vector3 h = cross(d, e2);
    float det = dot(e1, h);
    if (std::abs(det) < 1e-14f) return false;
    float inv = 1.0f / det;
    Vector3 s = o - a;
    float u = dot(s, h) * inv;
    // u and v are the weights of b and c at the crossing point; the weight of a is 1 - u - v, so
    // all three must be at least 0.
    if (u < 0 || u > 1) return false;
    Vector3 q = cross(s, e1);
    float v = dot(d, q) * inv;
    if (v < 0 || u + v > 1) return false;
    t = dot(e2, q) * inv;
    if (t < 0) return false;
    normal = glm::normalize(n);
    return true;
}

bool RayMesh(Vector3 o, Vector3 d, float maxDistance, const WorldShape& s, RayResult& out) {
    if (!s.mesh) return false;
    const MeshData& mesh = *s.mesh;
    if (mesh.Convex()) {
        // An origin lying exactly on a face also counts as inside here; the triangle test alone
        // would report a hit at t = 0. Having no planes means not inside.
        bool inside = !mesh.WorldPlanes().empty();
        for (const Vector4& plane : mesh.WorldPlanes())
            if (dot(Vector3(plane), o) > plane.w) inside = false;
        if (inside) return false;
    }
    const std::vector<Vector3>& tris = mesh.WorldTriangles();
    bool hit = false;
    float best = maxDistance;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        float t;
        Vector3 n;
        if (RayTriangle(o, d, tris[i], tris[i + 1], tris[i + 2], t, n) && t <= best) {
            best = t;
            out.normal = n;
            hit = true;
        }
    }
    out.distance = best;
    return hit;
}

}  // namespace

bool RayShape(Vector3 origin, Vector3 direction, float maxDistance, const WorldShape& shape, RayResult& out) {
    bool hit = false;
    switch (shape.kind) {
        case ShapeKind::Sphere: {
            float t;
            hit = RaySphere(origin, direction, shape.p0, shape.radius, t);
            if (hit) {
                out.distance = t;
                out.normal = glm::normalize(origin + direction * t - shape.p0);
            }
            break;
        }
        case ShapeKind::Capsule: hit = RayCapsule(origin, direction, shape, out); break;
        case ShapeKind::Box: hit = RayBox(origin, direction, shape, out); break;
        case ShapeKind::Mesh: hit = RayMesh(origin, direction, maxDistance, shape, out); break;
    }
    // On false, out may already hold values from a miss or from a hit beyond the limit, so callers
    // must not read it.
    return hit && out.distance <= maxDistance;
}

}  // namespace detail
