/*
 * Checks how an enemy group steers and when it disappears. The group steps along its own forward,
 * trigger boxes built by Marker() turn it by their name or end it by their tag, and the running
 * phase, which the base fixture switches on, must stay on for it to live.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyMove.h"
#include "game/enemies/EnemyWorld.h"

namespace {

class EnemyGroup : public EnemyWorld {
protected:
    // A trigger across the road, `z` ahead, with that name and tag.
    GameObject& Marker(const std::string& name, float z, const std::string& tag = "Untagged",
                       Vector3 size = {20, 4, 0.5f}) {
        GameObject& marker = Create(name);
        marker.SetTag(tag);
        marker.GetTransform().SetPosition({0, 0, z});
        auto& box = marker.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = size;
        return marker;
    }
    GameObject& Group(Vector3 at = {0, 0, 0}, float yaw = 0) {
        return Spawn("Velkarn/Enemy/EnemyMove1", at, yaw);
    }
};

TEST_F(EnemyGroup, WalksAlongItsForwardAtItsSpeed) {
    GameObject& group = Group({0, 0, 0}, 90);
    group.GetComponent<EnemyMove>()->Spped = 4;
    // 50 steps of 4 * 0.02 = 0.08 make 4 units. One step too many or too few would miss the 1e-3
    // tolerance, and a yaw of 90 sends them along +x.
    Frames(50);  // one step a frame, from the first
    Vector3 at = group.GetTransform().Position();
    EXPECT_NEAR(at.x, 4, 1e-3);
    EXPECT_NEAR(at.z, 0, 1e-3);
    group.GetComponent<EnemyMove>()->IsMove = false;
    Frames(10);
    EXPECT_NEAR(group.GetTransform().Position().x, 4, 1e-3);
}

TEST_F(EnemyGroup, TurnsAtOnceAtTheMarkerOfItsName) {
    struct Case {
        const char* marker;
        float yaw;  // read back in [0, 360)
    };
    // The whole name has to match: a bare "左" or a longer "CarEnemy右" leaves the starting yaw of
    // 45, which differs from all four turns.
    const Case cases[] = {
        {"Enemy左", 90}, {"Enemy上", 180}, {"Enemy右", 270}, {"Enemy下", 0}, {"左", 45}, {"CarEnemy右", 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        GameObject& group = Group({0, 0, 0}, 45);
        // Standing still keeps the group inside the marker and shows that turning does not depend
        // on walking.
        group.GetComponent<EnemyMove>()->IsMove = false;
        GameObject& marker = Marker(c.marker, 0);
        Frames(2);
        EXPECT_NEAR(group.GetTransform().LocalEulerAngles().y, c.yaw, 1e-3);
        DestroyImmediate(group);
        DestroyImmediate(marker);
    }
}

TEST_F(EnemyGroup, GoesWithItsEnemiesOnLeavingATrackingArea) {
    // The area spans z 0 to 10 and the group starts inside it at 3. After 100 frames it has walked
    // 6 and is still inside at 9.
    Marker("Tracking", 5, "StartTracking", {20, 4, 10});
    Marker("Other", 12, "Untagged", {20, 4, 2});
    GameObject& group = Group({0, 0, 3});
    Ref<GameObject> carrier = group;
    Ref<GameObject> enemy = group.GetTransform().GetChild(0)->GetGameObject();
    Frames(100);  // 3 a second: past 10 (the area's far side) after 2.3 s
    ASSERT_TRUE(carrier);
    Frames(50);
    EXPECT_FALSE(carrier);
    EXPECT_FALSE(enemy);
}

TEST_F(EnemyGroup, GoesOnceTheRunningPhaseIsOver) {
    GameObject& group = Group();
    Ref<GameObject> carrier = group;
    Frames(5);
    ASSERT_TRUE(carrier);
    game->IsGame = false;
    Frames(1);
    EXPECT_FALSE(carrier);
}

}  // namespace
