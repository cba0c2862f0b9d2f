/*
 * Circles two columns around the obstacle by frame time; a missing column is skipped.
 */
#include "track/RotationObstacle.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(RotationObstacle);

void RotationObstacle::Describe(FieldVisitor& v) {
    v("Speed", Speed);
    v("Column_1", Column_1);
    v("Column_2", Column_2);
}

void RotationObstacle::Move(float dt) {
    // Read anew on each move, so the circle follows the obstacle if it is moved.
    Vector3 centre = GetTransform().Position();
    float step = Speed * dt;
    for (const Ref<Transform>& column : {Column_1, Column_2})
        if (Transform* part = column.Get()) part->RotateAround(centre, Vec3::Up(), step);
}
