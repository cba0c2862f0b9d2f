#pragma once
#include "platform/physics/detail/WorldShape.h"

namespace detail {

// Where two shapes meet: a point where they touch, the normal from b towards a, and how
// far apart they are (negative while they interpenetrate; estimated for boxes and meshes).
struct ContactInfo {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0};
    float separation = 0;
};

// True when the shapes overlap or their surfaces are at most `margin` apart. Meshes meet
// every other kind; two meshes never meet each other. `contact` may be null.
bool ShapesTouch(const WorldShape& a, const WorldShape& b, float margin, ContactInfo* contact);

// The exact pieces, for tests and the ray code.
float SegmentSegmentSqDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2);
// Squared distance from segment p-q to the box (a point inside counts as 0); `onSegment`
// and `onBox` receive the closest points.
float SegmentBoxSqDistance(Vector3 p, Vector3 q, const WorldShape& box, Vector3& onSegment, Vector3& onBox);
Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c);

}  // namespace detail
