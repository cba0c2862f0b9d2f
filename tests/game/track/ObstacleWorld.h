#pragma once
// The game's own obstacle templates (the real assets folder) beside stickmen of the real
// template, in the bare level of StickmanWorld: obstacles placed at the origin facing +z,
// stickmen standing where the test puts them, everything moved by real frames and real
// physics contacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/crowd/StickmanWorld.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Instantiate.h"
#include "platform/time/Time.h"

class ObstacleWorld : public StickmanWorld {
protected:
    static constexpr int CrowdLayer = 19;
    static constexpr int HelperLayer = 8;

    GameObject& Obstacle(const std::string& path, Vector3 at = {0, 0, 0}, float yaw = 0) {
        GameObject* made = Instantiate(path, at, Quat::Euler(0, yaw, 0), &level->GetTransform());
        EXPECT_NE(made, nullptr) << Resources::LastError();
        return *made;
    }

    // Still in the team; a stickman that died is gone from it (and soon from the scene).
    bool Alive(const Ref<GameObject>& stickman) const {
        GameObject* self = stickman.Get();
        return self && std::any_of(game->TeammateList.begin(), game->TeammateList.end(),
                                   [&](const Ref<GameObject>& mate) { return mate.Get() == self; });
    }

    // A crowd object that is not a stickman: a body with a box on `layer`.
    GameObject& Walker(int layer, Vector3 at) {
        GameObject& walker = Create("Walker");
        walker.SetLayer(layer);
        walker.GetTransform().SetPosition(at);
        auto& box = walker.AddComponent<BoxCollider>();
        box.size = {0.6f, 1.8f, 0.6f};
        box.center = {0, 0.9f, 0};
        box.isTrigger = true;
        auto& body = walker.AddComponent<Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        return walker;
    }

    void Seconds(float seconds) { Frames(int(seconds / 0.02f + 0.5f)); }

    // The part's direction from `centre` on the ground, in degrees of yaw (0 is +z, 90 +x).
    static float Yaw(const Transform& part, Vector3 centre) {
        Vector3 d = part.Position() - centre;
        float yaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
        return yaw < 0 ? yaw + 360 : yaw;
    }

    // How far `a` and `b` are apart as turns, in degrees.
    static float Turned(Quaternion a, Quaternion b) { return Quat::Angle(a, b); }
};
