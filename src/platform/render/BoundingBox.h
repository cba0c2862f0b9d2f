#pragma once
#include "platform/math/Math.h"

// An axis-aligned box, as a centre and half sizes (extents).
struct BoundingBox {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    static BoundingBox FromMinMax(Vector3 min, Vector3 max);

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    // Grows to hold the point or the box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const BoundingBox& other);
    bool Contains(Vector3 point) const;
    bool Intersects(const BoundingBox& other) const;
    // Whether the straight line from `from` to `to` touches the box (an end inside counts).
    bool IntersectsSegment(Vector3 from, Vector3 to) const;
    // The axis-aligned box around this box moved by `m` (rotations make it grow).
    BoundingBox Transformed(const Matrix4& m) const;

    friend bool operator==(const BoundingBox&, const BoundingBox&) = default;
};
