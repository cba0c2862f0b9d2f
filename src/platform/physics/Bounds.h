/*
 * Keeps a box as two corners and does all its arithmetic on them. Nothing reorders the corners, so
 * callers must keep min at or below max on each axis.
 */
#pragma once
#include <algorithm>

#include "platform/math/Math.h"

// An axis-aligned box in world space: what a collider covers, what a query sweeps.
struct Bounds {
    Vector3 min{0, 0, 0};
    Vector3 max{0, 0, 0};

    static Bounds FromCenterExtents(Vector3 center, Vector3 extents) {
        return {center - extents, center + extents};
    }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return (max - min) * 0.5f; }

    bool Contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    // Touching faces count as intersecting.
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    // A default Bounds is a point at the origin, so growing from one takes in the origin too.
    void Encapsulate(const Bounds& o) {
        min = glm::min(min, o.min);
        max = glm::max(max, o.max);
    }
    // Both sides move, so a width of 1 expanded by 0.1 becomes 1.2.
    void Expand(float amount) {
        min -= Vector3(amount);
        max += Vector3(amount);
    }
};
