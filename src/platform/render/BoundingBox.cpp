/*
 * Grows, tests and moves axis-aligned boxes stored as a centre and half sizes. Growing goes
 * through the min and max corners and back by way of FromMinMax, while the point and box tests
 * compare centre distances directly. Touching faces count as a hit throughout.
 */
#include "platform/render/BoundingBox.h"

#include <algorithm>
#include <cmath>

BoundingBox BoundingBox::FromMinMax(Vector3 min, Vector3 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

void BoundingBox::Encapsulate(Vector3 point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void BoundingBox::Encapsulate(const BoundingBox& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool BoundingBox::Contains(Vector3 point) const {
    Vector3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool BoundingBox::Intersects(const BoundingBox& other) const {
    Vector3 d = glm::abs(other.center - center);
    Vector3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

bool BoundingBox::IntersectsSegment(Vector3 from, Vector3 to) const {
    // Slabs: the part of the segment inside each pair of faces, narrowed axis by axis.
    float enter = 0, leave = 1;
    Vector3 low = Min(), high = Max();
    for (int axis = 0; axis < 3; ++axis) {
        float start = from[axis], step = to[axis] - from[axis];
        // A segment nearly parallel to these faces would divide by about zero, so it either starts
        // between them and this axis sets no limit, or it misses.
        if (std::abs(step) < 1e-7f) {
            if (start < low[axis] || start > high[axis]) return false;
            continue;
        }
        // For faces at -1 and 1, a segment from -3 to 1 gives 0.5 and 1: it enters halfway and
        // leaves at its end. The min and max below allow for a negative step, which swaps the two.
        float a = (low[axis] - start) / step, b = (high[axis] - start) / step;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave) return false;
    }
    return true;
}

BoundingBox BoundingBox::Transformed(const Matrix4& m) const {
    // Arvo's method: each axis of the new box is the sum of the absolute matrix rows.
    Vector3 newCenter = Mat4::MultiplyPoint(m, center);
    Vector3 newExtents{0, 0, 0};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            newExtents[row] += std::abs(m[column][row]) * extents[column];
    return {newCenter, newExtents};
}
