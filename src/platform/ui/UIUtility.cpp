#include "platform/ui/UIUtility.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

Vector2 UIUtility::WorldToScreenPoint(const Camera& camera, Vector3 world) {
    Vector3 screen = camera.WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

bool UIUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   Vector2& local) {
    // An overlay canvas looks along +Z: the line of sight through a pixel is (x, y, z).
    // In the rect's own space that line meets its plane where z is 0.
    Matrix4 toLocal = rect.GetTransform().WorldToLocalMatrix();
    Vector3 origin = Mat4::MultiplyPoint(toLocal, {screen.x, screen.y, 0});
    Vector3 along = Mat4::MultiplyVector(toLocal, {0, 0, 1});
    if (!std::isfinite(origin.x) || std::abs(along.z) < 1e-6f * glm::length(along)) return false;
    float t = -origin.z / along.z;
    local = {origin.x + along.x * t, origin.y + along.y * t};
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool UIUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.GetRect().Contains(local);
}
