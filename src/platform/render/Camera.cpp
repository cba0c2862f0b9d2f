/*
 * Converts points between world, camera, viewport and screen space, builds the view and projection
 * matrices, and keeps the camera listed with the RenderSystem while it is enabled. A world point
 * is first brought into camera space, then divided by the half sizes of the view at its depth,
 * then multiplied by the pixel size; the way back undoes these steps in reverse. The point
 * conversions work out the view size without ProjectionMatrix, so a change to the field of view or
 * size rules has to be made in both.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    Engine* engine = Engine::CurrentOrNull();
    RenderSystem* system = engine ? engine->FindSystem<RenderSystem>() : nullptr;
    if (!system) return nullptr;
    // The list is searched on each call, and the first tagged camera in its order wins.
    for (Camera* camera : system->Cameras())
        if (camera->GetGameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    Engine* engine = Engine::CurrentOrNull();
    RenderSystem* system = engine ? engine->FindSystem<RenderSystem>() : nullptr;
    return system ? system->Cameras() : std::vector<Camera*>{};
}

float Camera::Aspect() const {
    // ResetAspect stores 0, so a value that is not positive means the screen's own ratio.
    return _aspect > 0 ? _aspect : float(PixelWidth()) / float(PixelHeight());
}

int Camera::PixelWidth() const {
    return Screen::Width();
}

int Camera::PixelHeight() const {
    return Screen::Height();
}

float Camera::LayerCullDistance(int layer) const {
    if (layer < 0 || layer >= LayerCount || size_t(layer) >= layerCullDistances.size()) return farClipPlane;
    float distance = layerCullDistances[size_t(layer)];
    // An entry can only shorten the view: 1500 with a far plane of 1000 still gives 1000.
    return distance > 0 ? std::min(distance, farClipPlane) : farClipPlane;
}

Matrix4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Unit scale keeps camera-space depths in world units however the object is scaled.
    return Mat4::Inverse(Mat4::TRS(t.Position(), t.Rotation(), {1, 1, 1}));
}

Matrix4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        float halfHeight = orthographicSize;
        // A size of 5 with aspect 2 gives a view 10 high and 20 wide.
        float halfWidth = halfHeight * Aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * Mathf::Deg2Rad, Aspect(), nearClipPlane, farClipPlane);
}

// Camera space to viewport: the half sizes of the view at depth z map to 0..1.
Vector3 Camera::CameraToViewport(Vector3 local) const {
    // With a 90 degree field of view the half height equals the depth. Behind a perspective camera
    // it turns negative, which mirrors x and y in the result.
    float halfHeight =
        orthographic ? orthographicSize : local.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfWidth = halfHeight * Aspect();
    // A perspective point level with the camera would divide by zero; it reads as the middle of
    // the view.
    if (halfHeight == 0) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 Camera::ViewportToCamera(Vector3 viewport) const {
    float halfHeight =
        orthographic ? orthographicSize : viewport.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfWidth = halfHeight * Aspect();
    // The inverse of CameraToViewport: x of 0.75 lands halfway between the centre and the right
    // edge.
    return {(viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    return CameraToViewport(Quat::Rotate(Quat::Inverse(t.Rotation()), world - t.Position()));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& t = GetTransform();
    return t.Position() + Quat::Rotate(t.Rotation(), ViewportToCamera(viewport));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / float(PixelWidth()), screen.y / float(PixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * float(PixelWidth()), viewport.y * float(PixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The ray starts on the near plane, so it misses whatever lies between the camera and that
    // plane.
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are parallel; perspective rays spread out from the camera's position.
    Vector3 direction =
        orthographic ? GetTransform().Forward() : Vec3::Normalized(onNear - GetTransform().Position());
    return {onNear, direction};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// The aspect override is not among the described fields.
void Camera::Describe(FieldVisitor& v) {
    v("fieldOfView", fieldOfView);
    v("nearClipPlane", nearClipPlane);
    v("farClipPlane", farClipPlane);
    v("orthographic", orthographic);
    v("orthographicSize", orthographicSize);
    v("backgroundColor", backgroundColor);
    v("cullingMask", cullingMask);
    v("depth", depth);
    v("layerCullDistances", layerCullDistances);
}

void Camera::OnEnable() {
    RenderSystem::Current().AddCamera(*this);
}

void Camera::OnDisable() {
    // Find may give null; then there is no list to leave.
    if (RenderSystem* system = RenderSystem::Find()) system->RemoveCamera(*this);
}
