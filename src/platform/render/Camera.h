#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Ray.h"

// Looks along its object's forward axis (+Z) and draws what it sees onto the whole
// screen. Screen points are in pixels from the lower-left corner, with z the distance in
// front of the camera along its forward axis (negative behind it); viewport points are
// the same with x and y in 0..1.
class Camera : public Behaviour {
public:
    static constexpr int LayerCount = 32;

    float fieldOfView = 60;  // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units (orthographic)
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int cullingMask = -1;  // layers drawn, one bit per layer
    float depth = 0;       // cameras draw in increasing depth
    // Per layer: objects farther than this are not drawn; 0 (or a missing entry) means
    // farClipPlane. At most LayerCount entries count.
    std::vector<float> layerCullDistances;

    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* Main();
    // Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Camera*> AllCameras();

    // Width over height: the screen's unless set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }
    int PixelWidth() const;
    int PixelHeight() const;
    float LayerCullDistance(int layer) const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // World to camera space: left-handed, +Z forward, scale ignored.
    Matrix4 WorldToCameraMatrix() const;
    // Camera space to the graphics API's clip space (right-handed, depth -1..1): the only
    // place the handedness changes.
    Matrix4 ProjectionMatrix() const;

    void Describe(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ViewportToCamera(Vector3 viewport) const;
    Vector3 CameraToViewport(Vector3 local) const;
    float _aspect = 0;
};
