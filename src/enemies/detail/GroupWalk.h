#pragma once
#include <span>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

// What the two group carriers (the wave groups' EnemyMove, the cars' CarEnemyMove) do
// alike: step along their own forward axis, read a direction marker by its name, and go
// once they leave a "StartTracking" area. They differ only in what a marker's yaw means.
namespace GroupWalk {

struct Heading {
    std::string_view marker;
    float yaw;
};

// One fixed step along the carrier's forward axis at `speed` units a second.
inline void Step(Transform& carrier, int speed) {
    carrier.SetPosition(carrier.Position() + carrier.Forward() * (float(speed) * Time::DeltaTime()));
}

// The heading of the marker `other` is, or none.
inline const Heading* MarkerOf(const Collider& other, std::span<const Heading> headings) {
    const std::string& name = other.GetGameObject().Name();
    for (const Heading& heading : headings)
        if (name == heading.marker) return &heading;
    return nullptr;
}

inline bool IsTrackingArea(const Collider& other) {
    return other.GetGameObject().CompareTag("StartTracking");
}

}  // namespace GroupWalk
