#pragma once
// What the shootable gates share: the fill value drawn by their material, the spot where
// an opened gate leaves its reward, and the reward itself.
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/resources/Instantiate.h"

namespace detail {

constexpr const char* ProgressProperty = "_Progress";
constexpr const char* WeaponPickupPath = "Velkarn/AmsPropS/";
constexpr float RewardHeight = 1.2f;
constexpr float SunkLocalY = -13;

inline void DrawProgress(const std::shared_ptr<Material>& material, float progress) {
    if (material) material->SetFloat(ProgressProperty, progress);
}

// Above the gate's foot, at the height a reward floats at.
inline Vector3 RewardSpot(const Transform& gate) {
    Vector3 at = gate.Position();
    return {at.x, RewardHeight, at.z};
}

// A reward from `path` beside the gate (under its parent) at `spot`, named `name` when
// one is given; nullptr, with the load error logged, when the path has no template.
inline GameObject* PlaceReward(const std::string& path, const std::string& name, Transform& gate,
                               Vector3 spot) {
    GameObject* reward = Instantiate(path, gate.Parent());
    if (!reward) return nullptr;
    if (!name.empty()) reward->SetName(name);
    reward->GetTransform().SetPosition(spot);
    return reward;
}

}  // namespace detail
