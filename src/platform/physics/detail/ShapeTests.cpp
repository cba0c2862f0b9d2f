/*
 * Decides whether two placed shapes touch within a margin and describes the contact. ShapesTouch
 * orders the pair by kind, sends it to one test and turns the resulting normal so that it points
 * from b towards a. Spheres and capsules are treated as a core segment with a radius, which
 * reduces their tests to distances between segments, boxes and triangles. Pairs of boxes, and
 * boxes against triangles, use separating axes instead. Mesh tests read world-space triangles and
 * planes, so the mesh has to be placed beforehand.
 */
#include "platform/physics/detail/ShapeTests.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/MeshData.h"

namespace detail {

namespace {

using glm::cross;
using glm::dot;

// Often compared with squared lengths, where it stands for a length of 1e-6.
constexpr float Tiny = 1e-12f;

float Clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

// Gives coordinates along the box's axes, measured from its centre. Dot products undo the rotation
// only while the axes are unit length and square to each other; FromBox is the inverse under the
// same condition.
Vector3 ToBox(const WorldShape& box, Vector3 world) {
    Vector3 d = world - box.p0;
    return {dot(d, box.axis[0]), dot(d, box.axis[1]), dot(d, box.axis[2])};
}

Vector3 FromBox(const WorldShape& box, Vector3 local) {
    return box.p0 + box.axis[0] * local.x + box.axis[1] * local.y + box.axis[2] * local.z;
}

// Separated cores: normal along the gap; touching cores: any stable direction.
ContactInfo FromClosest(Vector3 onA, Vector3 onB, float distance, float radiusA, float radiusB) {
    // The point lies on B's surface, one radius from its core. Cores 3 apart with radii 1 and 1.5
    // give a separation of 0.5; overlapping shapes give a negative one.
    ContactInfo info;
    info.normal = distance > 1e-6f ? (onA - onB) / distance : Vector3(0, 1, 0);
    info.point = onB + info.normal * radiusB;
    info.separation = distance - radiusA - radiusB;
    return info;
}

// Handles spheres and capsules alike, so a sphere needs p0 and p1 at the same place. Squares are
// compared to put off the root until a contact is wanted, which requires radii and margin to add
// up to at least 0.
bool CoresTouch(const WorldShape& a, const WorldShape& b, float margin, ContactInfo* contact) {
    Vector3 ca, cb;
    float sq = SegmentSegmentSqDistance(a.p0, a.p1, b.p0, b.p1, ca, cb);
    float reach = a.radius + b.radius + margin;
    if (sq > reach * reach) return false;
    if (contact) *contact = FromClosest(ca, cb, std::sqrt(sq), a.radius, b.radius);
    return true;
}

// a is the box; b a sphere or capsule. The normal points from the box towards b.
bool BoxCoreTouch(const WorldShape& box, const WorldShape& core, float margin, ContactInfo* contact) {
    Vector3 onSegment, onBox;
    float sq = SegmentBoxSqDistance(core.p0, core.p1, box, onSegment, onBox);
    float reach = core.radius + margin;
    if (sq > reach * reach) return false;
    if (!contact) return true;
    float distance = std::sqrt(sq);
    if (distance > 1e-6f) {
        contact->normal = (onSegment - onBox) / distance;
        contact->separation = distance - core.radius;
    } else {
        // The core is inside: leave by the nearest face.
        Vector3 local = ToBox(box, onSegment);
        // With no gap there is no direction to take from the closest points. For half sizes (1, 2,
        // 3) and a core point at (0.5, 0, 0) the depths are 0.5, 2 and 3, so the normal is +x and
        // the separation is -0.5 minus the radius.
        int best = 0;
        float least = box.half[0] - std::abs(local[0]);
        for (int i = 1; i < 3; ++i) {
            float depth = box.half[i] - std::abs(local[i]);
            if (depth < least) least = depth, best = i;
        }
        contact->normal = box.axis[best] * (local[best] < 0 ? -1.0f : 1.0f);
        contact->separation = -least - core.radius;
    }
    contact->point = onBox;
    return true;
}

// Tries 15 axes: three face normals of each box and nine cross products of their edges. One axis
// with a gap wider than the margin proves the boxes apart; otherwise the axis of least overlap
// becomes the normal.
bool BoxBoxTouch(const WorldShape& a, const WorldShape& b, float margin, ContactInfo* contact) {
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = dot(a.axis[i], b.axis[j]);
            absR[i][j] = std::abs(r[i][j]) + 1e-6f;  // parallel edges give a near-zero cross axis
        }
    Vector3 tWorld = b.p0 - a.p0;
    float t[3] = {dot(tWorld, a.axis[0]), dot(tWorld, a.axis[1]), dot(tWorld, a.axis[2])};
    float leastOverlap = std::numeric_limits<float>::max();
    Vector3 bestAxis(0, 1, 0);
    auto consider = [&](float ra, float rb, float distance, Vector3 axisWorld, float axisLength) {
        // Two half extents of 1 with centres 1.5 apart overlap by 0.5, which is reported as a
        // separation of -0.5. Edge axes are not unit length, and the extents and distance passed
        // in carry that same factor, so the margin is multiplied by it and the overlap divided by
        // it.
        float overlap = ra + rb - std::abs(distance);
        if (overlap < -margin * axisLength) return false;
        // An axis of almost no length has no usable direction and cannot become the normal. The
        // strict comparison keeps the earlier axis on a tie, so face normals win over edge axes.
        if (axisLength > 1e-6f && overlap / axisLength < leastOverlap) {
            leastOverlap = overlap / axisLength;
            bestAxis = axisWorld / axisLength * (distance > 0 ? -1.0f : 1.0f);  // from b towards a
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        // Half the width of b as seen along an axis of a: each half size counts by how far its own
        // axis leans that way.
        float rb = b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
        if (!consider(a.half[i], rb, t[i], a.axis[i], 1)) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = a.half[0] * absR[0][j] + a.half[1] * absR[1][j] + a.half[2] * absR[2][j];
        // Rotates the centre offset, held in a's axes, onto an axis of b.
        float distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (!consider(ra, b.half[j], distance, b.axis[j], 1)) return false;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // In a's frame the cross product with axis i has no component along i, so just the
            // other two indices appear in the extent and the distance.
            int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
            float rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
            float distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            Vector3 axisWorld = cross(a.axis[i], b.axis[j]);
            if (!consider(ra, rb, distance, axisWorld, glm::length(axisWorld))) return false;
        }
    if (contact) {
        // The contact point is an estimate: the point of b nearest to a's centre, or that centre
        // itself when it lies within b.
        Vector3 local = glm::clamp(ToBox(b, a.p0), -b.half, b.half);
        contact->point = FromBox(b, local);
        contact->normal = bestAxis;
        contact->separation = -leastOverlap;
    }
    return true;
}

bool SegmentCrossesTriangle(Vector3 p, Vector3 q, Vector3 a, Vector3 b, Vector3 c, Vector3& at) {
    Vector3 d = q - p, e1 = b - a, e2 = c - a;
    Vector3 h = cross(d, e2);
    float det = dot(e1, h);
    // The segment is parallel to the triangle's plane, or one of the two has collapsed. A sphere's
    // zero-length core always ends here and is left to the distance tests. The sign of det is
    // ignored, so a crossing counts from either side.
    if (std::abs(det) < Tiny) return false;
    float inv = 1.0f / det;
    Vector3 s = p - a;
    float u = dot(s, h) * inv;
    if (u < 0 || u > 1) return false;
    Vector3 k = cross(s, e1);
    float v = dot(d, k) * inv;
    if (v < 0 || u + v > 1) return false;
    float t = dot(e2, k) * inv;
    if (t < 0 || t > 1) return false;
    at = p + d * t;
    return true;
}

// Squared distance between segment p-q and triangle a-b-c, with the closest points.
float SegmentTriangleSqDistance(Vector3 p, Vector3 q, Vector3 a, Vector3 b, Vector3 c, Vector3& onSegment,
                                Vector3& onTriangle) {
    // When the segment does not pass through the triangle, the shortest gap involves either a
    // triangle edge or an end of the segment. Three edge tests and two end tests therefore cover
    // it.
    Vector3 at;
    if (SegmentCrossesTriangle(p, q, a, b, c, at)) {
        onSegment = onTriangle = at;
        return 0;
    }
    float best = std::numeric_limits<float>::max();
    auto keep = [&](float sq, Vector3 s, Vector3 t) {
        if (sq < best) best = sq, onSegment = s, onTriangle = t;
    };
    const Vector3 corners[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        Vector3 s, t;
        float sq = SegmentSegmentSqDistance(p, q, corners[i], corners[(i + 1) % 3], s, t);
        keep(sq, s, t);
    }
    // Needed for an end that hovers over the interior, where the edges are all farther away.
    for (Vector3 end : {p, q}) {
        Vector3 t = ClosestPointOnTriangle(end, a, b, c);
        keep(dot(end - t, end - t), end, t);
    }
    return best;
}

// Separating axes of a triangle (in box space) against the box grown by `margin`.
bool TriangleTouchesBox(Vector3 v0, Vector3 v1, Vector3 v2, Vector3 half, float margin) {
    auto separated = [&](Vector3 axis) {
        float length = glm::length(axis);
        // Parallel edges give a cross product near zero, which can separate nothing, so it must
        // not count as a gap.
        if (length < 1e-9f) return false;
        float p0 = dot(v0, axis), p1 = dot(v1, axis), p2 = dot(v2, axis);
        // How far the box reaches along the axis from its centre, which is the origin here. The
        // axis is not normalised, so the margin is scaled by its length to match the projections.
        float r = half.x * std::abs(axis.x) + half.y * std::abs(axis.y) + half.z * std::abs(axis.z) +
                  margin * length;
        return std::min(p0, std::min(p1, p2)) > r || std::max(p0, std::max(p1, p2)) < -r;
    };
    for (int i = 0; i < 3; ++i) {
        Vector3 axis(0);
        axis[i] = 1;
        if (separated(axis)) return false;
    }
    Vector3 edges[3] = {v1 - v0, v2 - v1, v0 - v2};
    // Two edges crossed give the triangle's normal, which catches a box lying wholly to one side
    // of its plane.
    if (separated(cross(edges[0], edges[1]))) return false;
    for (int i = 0; i < 3; ++i)
        for (const Vector3& edge : edges) {
            Vector3 axis(0);
            axis[i] = 1;
            if (separated(cross(axis, edge))) return false;
        }
    return true;
}

// Being behind every face plane, or on it, means inside. The final check keeps a mesh without
// planes from containing everything.
bool InsideHull(const MeshData& mesh, Vector3 p) {
    for (const Vector4& plane : mesh.WorldPlanes())
        if (dot(Vector3(plane), p) > plane.w) return false;
    return !mesh.WorldPlanes().empty();
}

// a is the mesh; the normal points from the mesh towards b.
bool MeshTouch(const WorldShape& meshShape, const WorldShape& other, float margin, ContactInfo* contact) {
    if (!meshShape.mesh || other.kind == ShapeKind::Mesh) return false;
    const MeshData& mesh = *meshShape.mesh;
    // The other shape's bounds, grown by the margin, first rule out the whole mesh and then single
    // triangles, before the costlier tests run.
    Bounds reach = other.GetBounds();
    reach.Expand(margin);
    if (!reach.Intersects(mesh.WorldBounds())) return false;
    const std::vector<Vector3>& tris = mesh.WorldTriangles();
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector3 a = tris[i], b = tris[i + 1], c = tris[i + 2];
        Bounds tri{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
        if (!tri.Intersects(reach)) continue;
        Vector3 onCore, onTri;
        if (other.kind == ShapeKind::Box) {
            if (!TriangleTouchesBox(ToBox(other, a), ToBox(other, b), ToBox(other, c), other.half, margin))
                continue;
            onTri = (a + b + c) / 3.0f;
            onCore = other.p0;
            if (contact) {
                Vector3 n = glm::normalize(cross(b - a, c - a));
                // The triangle's own normal may point either way, so it is turned towards the
                // box's centre. Point and separation are estimates: the triangle's centre and 0.
                contact->normal = dot(n, other.p0 - onTri) < 0 ? -n : n;
                contact->point = onTri;
                contact->separation = 0;
            }
            return true;
        }
        float sq = SegmentTriangleSqDistance(other.p0, other.p1, a, b, c, onCore, onTri);
        float limit = other.radius + margin;
        if (sq > limit * limit) continue;
        // The first triangle within reach ends the search, so the contact describes that one, not
        // necessarily the nearest. A triangle has no thickness, hence radius 0.
        if (contact) *contact = FromClosest(onCore, onTri, std::sqrt(sq), other.radius, 0);
        return true;
    }
    // A shape wholly inside a hull may reach none of its faces, yet the hull is solid. One point
    // is enough to test: a core that crosses no face has all its points on the same side.
    if (mesh.Convex() && InsideHull(mesh, other.p0)) {
        if (contact) *contact = ContactInfo{other.p0, Vector3(0, 1, 0), -other.radius};
        return true;
    }
    return false;
}

ContactInfo Flipped(ContactInfo info) {
    info.normal = -info.normal;
    return info;
}

}  // namespace

// Finds the closest points c1 = p1 + d1 * s and c2 = p2 + d2 * t, with s and t kept in 0 to 1.
// Either segment may be a single point, and the first branches then avoid dividing by its zero
// length.
float SegmentSegmentSqDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
    float s = 0, t = 0;
    if (a <= Tiny && e <= Tiny) {
        s = t = 0;
    } else if (a <= Tiny) {
        t = Clamp01(f / e);
    } else {
        float c = dot(d1, r);
        if (e <= Tiny) {
            s = Clamp01(-c / a);
        } else {
            float b = dot(d1, d2);
            float denom = a * e - b * b;
            // Nearest point of the two infinite lines, clamped to the first segment. Parallel
            // lines have no single answer, so s starts at 0 and the steps below correct it where
            // needed.
            s = denom > Tiny ? Clamp01((b * f - c * e) / denom) : 0;
            t = (b * s + f) / e;
            // Clamping t moves the second point, so s has to be solved again for that end. For
            // (0,0,0)-(4,0,0) and (6,1,0)-(6,3,0), s clamps from 1.5 to 1, t comes out as -0.5 and
            // becomes 0, s stays 1, and the squared distance is 5.
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return dot(c1 - c2, c1 - c2);
}

float SegmentBoxSqDistance(Vector3 p, Vector3 q, const WorldShape& box, Vector3& onSegment, Vector3& onBox) {
    // In box space the squared distance is a sum, per axis, of the overshoot beyond the
    // faces squared: convex and quadratic between the points where the segment crosses a
    // face plane. Minimise each piece exactly.
    Vector3 start = ToBox(box, p);
    Vector3 delta = ToBox(box, q) - start;
    const Vector3& h = box.half;
    // Room for both ends of the segment and two face crossings on each of three axes.
    float cuts[8];
    int count = 0;
    cuts[count++] = 0;
    cuts[count++] = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(delta[i]) < Tiny) continue;
        for (float face : {-h[i], h[i]}) {
            float t = (face - start[i]) / delta[i];
            if (t > 0 && t < 1) cuts[count++] = t;
        }
    }
    for (int i = 1; i < count; ++i)  // at most eight: insertion sort
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
    auto overshoot = [&](float t) {
        Vector3 x = start + delta * t;
        Vector3 d = x - glm::clamp(x, -h, h);
        return dot(d, d);
    };
    float bestT = 0, best = overshoot(0);
    for (int k = 0; k + 1 < count; ++k) {
        float lo = cuts[k], hi = cuts[k + 1];
        if (hi - lo < Tiny) continue;
        // No face plane is crossed within a piece, so its midpoint tells which faces are overshot
        // along all of it.
        float mid = 0.5f * (lo + hi);
        float qa = 0, qb = 0;
        for (int i = 0; i < 3; ++i) {
            float x = start[i] + delta[i] * mid;
            if (x > h[i] || x < -h[i]) {
                float face = x > h[i] ? h[i] : -h[i];
                qa += delta[i] * delta[i];
                qb += 2 * delta[i] * (start[i] - face);
            }
        }
        // Lowest point of qa * t * t + qb * t, held within the piece. With x running from 5 to -3
        // and a half size of 1, the first piece is 0 to 0.5 with qa = 64 and qb = -64, so t = 0.5,
        // just where the segment reaches the face. With qa near 0 the distance barely changes and
        // the start will do.
        float t = qa > Tiny ? std::min(hi, std::max(lo, -qb / (2 * qa))) : lo;
        for (float candidate : {t, hi}) {
            float value = overshoot(candidate);
            // The strict comparison keeps the earliest point when several are equally close, as
            // along a stretch inside the box.
            if (value < best) best = value, bestT = candidate;
        }
    }
    Vector3 x = start + delta * bestT;
    onSegment = p + (q - p) * bestT;
    onBox = FromBox(box, glm::clamp(x, -h, h));
    return best;
}

// Sorts p into the region of a corner, an edge or the interior and projects it accordingly. The
// corner regions are tested before the edges that meet there.
Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = dot(ab, ap), d2 = dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    // d1 - d3 is the squared length of ab, so the quotient is the fraction along the edge. For a =
    // (0,0,0), b = (4,0,0), c = (0,4,0) and p = (1,-2,3), d1 = 4 and d3 = -12 give 0.25 and the
    // point (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Over the interior, va, vb and vc are in proportion to the weights of a, b and c; dividing by
    // their sum makes the weights add up to 1.
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

bool ShapesTouch(const WorldShape& a, const WorldShape& b, float margin, ContactInfo* contact) {
    // Relies on the order of ShapeKind: after the swap a box comes first and a mesh last, so each
    // mixed pair needs one test. The swapped call cannot swap again, and its normal is reversed to
    // suit the caller's order.
    if (a.kind > b.kind) {
        if (!ShapesTouch(b, a, margin, contact)) return false;
        if (contact) *contact = Flipped(*contact);
        return true;
    }
    bool touch = false;
    ContactInfo info;
    // The tests write to a local, so the caller's contact stays untouched when the shapes do not
    // meet.
    ContactInfo* out = contact ? &info : nullptr;
    if (b.kind == ShapeKind::Mesh) {
        // a is never a mesh unless both are; the test gives the normal towards a.
        touch = MeshTouch(b, a, margin, out);
        if (touch && contact) *contact = info;
        return touch;
    }
    if (a.kind == ShapeKind::Box) {
        if (b.kind == ShapeKind::Box) {
            touch = BoxBoxTouch(a, b, margin, out);
        } else {
            touch = BoxCoreTouch(a, b, margin, out);  // normal from the box towards b
            info = Flipped(info);
        }
    } else {
        // No flip here: the normal already points from b's core towards a's.
        touch = CoresTouch(a, b, margin, out);
    }
    if (touch && contact) *contact = info;
    return touch;
}

}  // namespace detail
