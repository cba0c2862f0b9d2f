/*
 * Tests whether two shapes, circles or convex quads, overlap in 2D. Overlaps picks the test by
 * kind and swaps its arguments where needed so that the circle comes first in a mixed pair. Quad
 * edges join consecutive corners, so the corners must run round the quad in order, either way.
 */
#include "platform/ui/detail/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace detail {

namespace {

// Shapes that touch or are apart by up to this much still count as overlapping, which absorbs
// rounding.
constexpr float Slack = 1e-4f;

// Separating axes: two convex quads overlap unless one of their edge normals splits them.
bool QuadsOverlap(const Shape2D& a, const Shape2D& b) {
    for (const Shape2D* shape : {&a, &b}) {
        for (int i = 0; i < 4; ++i) {
            Vector2 edge = shape->corners[(i + 1) % 4] - shape->corners[i];
            Vector2 axis{-edge.y, edge.x};
            // A collapsed edge has no direction; its axis would project everything to about 0 and
            // separate nothing.
            if (glm::dot(axis, axis) < 1e-12f) continue;
            float aMin = Mathf::Infinity, aMax = -Mathf::Infinity, bMin = Mathf::Infinity,
                  bMax = -Mathf::Infinity;
            for (Vector2 p : a.corners) {
                aMin = std::min(aMin, glm::dot(axis, p));
                aMax = std::max(aMax, glm::dot(axis, p));
            }
            for (Vector2 p : b.corners) {
                bMin = std::min(bMin, glm::dot(axis, p));
                bMax = std::max(bMax, glm::dot(axis, p));
            }
            // The axis is not normalised, so projections are stretched by its length: for an edge
            // of 100, the projected gap must exceed 0.0001 * 100 = 0.01.
            float scale = std::sqrt(glm::dot(axis, axis));
            if (aMax < bMin - Slack * scale || bMax < aMin - Slack * scale) return false;
        }
    }
    return true;
}

Vector2 ClosestOnSegment(Vector2 p, Vector2 from, Vector2 to) {
    Vector2 along = to - from;
    float lengthSquared = glm::dot(along, along);
    float t = lengthSquared > 0 ? Mathf::Clamp01(glm::dot(p - from, along) / lengthSquared) : 0;
    return from + along * t;
}

bool Inside(const Shape2D& quad, Vector2 p) {
    // Inside a convex quad: on the same side of every edge, whichever way round it goes.
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        Vector2 edge = quad.corners[(i + 1) % 4] - quad.corners[i];
        Vector2 to = p - quad.corners[i];
        float cross = edge.x * to.y - edge.y * to.x;
        if (cross > 0) ++positive;
        if (cross < 0) ++negative;
    }
    // A cross of 0 counts for neither side, so a point on the border is inside.
    return positive == 0 || negative == 0;
}

bool CircleQuadOverlap(const Shape2D& circle, const Shape2D& quad) {
    // Needed before the edges: a small circle in the middle of a large quad reaches none of them.
    if (Inside(quad, circle.center)) return true;
    for (int i = 0; i < 4; ++i) {
        Vector2 closest = ClosestOnSegment(circle.center, quad.corners[i], quad.corners[(i + 1) % 4]);
        if (glm::distance(closest, circle.center) <= circle.radius + Slack) return true;
    }
    return false;
}

}  // namespace

bool Overlaps(const Shape2D& a, const Shape2D& b) {
    using Kind = Shape2D::Kind;
    if (a.kind == Kind::Circle && b.kind == Kind::Circle)
        return glm::distance(a.center, b.center) <= a.radius + b.radius + Slack;
    if (a.kind == Kind::Circle) return CircleQuadOverlap(a, b);
    if (b.kind == Kind::Circle) return CircleQuadOverlap(b, a);
    return QuadsOverlap(a, b);
}

}  // namespace detail
