/*
 * Builds and applies transform matrices, stored by column as in GLM.
 */
#include "platform/math/Math.h"

namespace Mat4 {

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat3 turn = glm::mat3_cast(rotation);
    Matrix4 m(1.0f);
    // Scaling whole columns of the rotation applies the scale before the turn.
    m[0] = Vector4(turn[0] * scale.x, 0.0f);
    m[1] = Vector4(turn[1] * scale.y, 0.0f);
    m[2] = Vector4(turn[2] * scale.z, 0.0f);
    m[3] = Vector4(position, 1.0f);
    return m;
}

Vector3 MultiplyPoint(const Matrix4& m, Vector3 point) {
    Vector4 v = m * Vector4(point, 1.0f);
    // A w of 0 cannot be divided by, so the point is returned undivided.
    return v.w != 0.0f ? Vector3(v) / v.w : Vector3(v);
}

Vector3 MultiplyVector(const Matrix4& m, Vector3 vector) {
    return glm::mat3(m) * vector;
}

Matrix4 Inverse(const Matrix4& m) {
    return glm::inverse(m);
}

}  // namespace Mat4
