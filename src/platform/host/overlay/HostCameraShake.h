#pragma once
#include "platform/core/Behaviour.h"

// The desktop's stand-in for the phone's vibration: the camera's local position trembles
// for the vibration's length (unscaled time), then is put back. It adds to wherever the
// game puts the camera: when the game moves the camera during the shake, the game's
// position is the new rest position, so nothing is left over afterwards. It runs late in
// LateUpdate (added after the game's behaviours) and takes itself off when done.
class HostCameraShake : public Behaviour {
public:
    static constexpr float DefaultAmplitude = 0.06f;  // world units: felt, not a jolt

    float amplitude = DefaultAmplitude;

    // Shakes on the main camera for `seconds` (extending a shake already running).
    // False when there is no main camera.
    static bool ShakeMainCamera(float seconds);
    void Extend(float seconds);
    bool Shaking() const { return _applied; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    Vector3 Offset(double now) const;
    void PutBack();

    Vector3 _rest{0, 0, 0};
    Vector3 _shaken{0, 0, 0};
    bool _applied = false;
    double _startedAt = -1;
    double _endsAt = 0;
};
