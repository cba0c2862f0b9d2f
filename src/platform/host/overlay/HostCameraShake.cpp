/*
 * Shakes the main camera by adding an offset to its resting position in LateUpdate, and takes it
 * off when time runs out or the component is disabled. The offset is added to _rest, not to the
 * last shaken position, so it does not build up. Repeated requests share the camera's one
 * component and can lengthen the running shake.
 */
#include "platform/host/overlay/HostCameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/time/Clock.h"

namespace {

double UnscaledNow() {
    const Clock* clock = Clock::Current();
    return clock ? clock->UnscaledTime() : 0;
}

}  // namespace

bool HostCameraShake::ShakeMainCamera(float seconds) {
    Camera* camera = Camera::Main();
    if (!camera) return false;
    GameObject& object = camera->GetGameObject();
    HostCameraShake* shake = object.GetComponent<HostCameraShake>();
    if (!shake) shake = &object.AddComponent<HostCameraShake>();
    shake->Extend(seconds);
    return true;
}

void HostCameraShake::Extend(float seconds) {
    double now = UnscaledNow();
    if (_startedAt < 0) _startedAt = now;
    // A shorter request does not cut a running shake: with the end at 10.4, asking for 0.1 at time
    // 10.2 leaves 10.4.
    _endsAt = std::max(_endsAt, now + double(std::max(seconds, 0.0f)));
}

Vector3 HostCameraShake::Offset(double now) const {
    // Two unrelated frequencies on two axes, fading out: a tremble, not a slide, and the
    // same every run (no draw on the game's random numbers).
    double t = now - _startedAt;
    // The lower bound keeps the division below from dividing by zero.
    double length = std::max(_endsAt - _startedAt, 1e-3);
    float fade = float(std::clamp(1.0 - t / length, 0.0, 1.0));
    constexpr double Tau = 6.283185307179586;
    float x = float(std::sin(Tau * 27 * t + 0.7));
    float y = float(std::sin(Tau * 31 * t + 2.1));
    // The strength falls from the full amplitude to 0.4 of it; at half time fade is 0.5 and the
    // factor 0.7.
    return Vector3{x, y, 0} * (amplitude * (0.4f + 0.6f * fade));
}

void HostCameraShake::LateUpdate() {
    Transform& transform = GetTransform();
    Vector3 now = transform.LocalPosition();
    if (!_applied || now != _shaken) _rest = now;  // first frame, or the game placed the camera anew
    double time = UnscaledNow();
    if (time >= _endsAt) {
        PutBack();
        Destroy(*this);
        return;
    }
    _shaken = _rest + Offset(time);
    transform.SetLocalPosition(_shaken);
    _applied = true;
}

void HostCameraShake::OnDisable() {
    PutBack();
}

void HostCameraShake::PutBack() {
    if (!_applied) return;
    Transform& transform = GetTransform();
    // A position other than _shaken means something else has moved the camera, and that placement
    // is kept.
    if (transform.LocalPosition() == _shaken) transform.SetLocalPosition(_rest);
    _applied = false;
}
