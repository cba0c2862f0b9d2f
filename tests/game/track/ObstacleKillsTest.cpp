#include <functional>

#include "core/LevelManger.h"
#include "game/track/ObstacleWorld.h"
#include "platform/log/Log.h"
#include "track/Hammer.h"
#include "track/ObstacleMallet.h"

namespace {

using Obstacles = ObstacleWorld;

struct KillCase {
    const char* path;
    Vector3 touched;  // a stickman here is met by a dangerous part within `seconds`
    Vector3 spared;   // one here never is
    float seconds;
    std::function<void(GameObject& obstacle)> setUp = nullptr;
};

}  // namespace

// Every obstacle as the game ships it, through real contacts: it kills the stickman its
// moving parts reach and leaves the one beside it standing.
TEST_F(Obstacles, EachKindKillsTheStickmanItReachesAndSparesTheOther) {
    const KillCase cases[] = {
        {"Velkarn/Obstacle/Blade", {0, 0, 2.2f}, {0, 0, 5}, 3},
        {"Velkarn/Obstacle/Fan", {2.5f, 0, 0}, {0, 0, 4}, 4},
        {"Velkarn/Obstacle/Hammer", {2.5f, 0, 0}, {-2.5f, 0, 0}, 3},
        {"Velkarn/Obstacle/Hammer",
         {-2.5f, 0, 0},
         {2.5f, 0, 0},
         3,
         [](GameObject& o) { o.GetComponent<Hammer>()->Type = 1; }},
        {"Velkarn/Obstacle/LargePendulum", {1.5f, 0, 0}, {0, 0, 2}, 2},
        {"Velkarn/Obstacle/ObstacleIronBall", {0, 0, -5}, {2, 0, -5}, 1.5f},
        {"Velkarn/Obstacle/ObstacleMallet", {0, 0, 2.7f}, {0, 0, 5}, 4},
        {"Velkarn/Obstacle/ObstacleMallet",
         {2.7f, 0.5f, 0},
         {0, 0, 3},
         4,
         [](GameObject& o) { o.GetComponent<ObstacleMallet>()->Type = 2; }},
        {"Velkarn/Obstacle/ObstacleMillstone", {0, 0, 0}, {0, 0, 2}, 6},
        {"Velkarn/Obstacle/Pinball", {0, 0, 0}, {0, 0, 2}, 1},
        {"Velkarn/Obstacle/RotationObstacle", {0, 0, 2.2f}, {0, 0, 5}, 4},
        // The doors flip up from under the road once the switch is stepped on.
        {"Velkarn/Obstacle/TrapSwitch",
         {0, 0, 4.8f},
         {0, 0, -3},
         2,
         [this](GameObject&) {
             Walker(HelperLayer, {0, 0, 0});
         }},
        // The stickman in the trigger is the leader its enemies run at.
        {"Velkarn/Obstacle/Footbridge",
         {0, 0, -9},
         {3.5f, 0, -9},
         6,
         [this](GameObject&) { level->PlayerPos = game->TeammateList.front()->GetTransform(); }},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.path);
        Ref<GameObject> touched = &Recruit(Stickman0, c.touched).GetGameObject();
        Ref<GameObject> spared = &Recruit(Stickman0, c.spared).GetGameObject();
        GameObject& obstacle = Obstacle(c.path);
        if (c.setUp) c.setUp(obstacle);
        LogCapture quiet;  // the stickmen's posture lines
        Seconds(c.seconds);
        EXPECT_FALSE(Alive(touched)) << "the stickman in its way";
        EXPECT_TRUE(Alive(spared)) << "the stickman out of its reach";
        DestroyImmediate(obstacle);
        for (GameObject* walker = GameObject::Find("Walker"); walker; walker = GameObject::Find("Walker"))
            DestroyImmediate(*walker);
        for (const Ref<GameObject>& mate : std::vector<Ref<GameObject>>(game->TeammateList))
            if (mate) DestroyImmediate(*mate);
        game->TeammateList.clear();
        Frames(1);
    }
}

// The stickmen in each obstacle's reach die only of the parts tagged to kill: an obstacle
// whose "obstacle" tags are taken away leaves them all standing.
TEST_F(Obstacles, StickmenDieOnlyOfThePartsTaggedObstacle) {
    Ref<GameObject> underBumper = &Recruit(Stickman0, {0, 0, 0}).GetGameObject();
    GameObject& bumper = Obstacle("Velkarn/Obstacle/Pinball");
    for (Transform* part : {bumper.GetTransform().Find("Ball"), bumper.GetTransform().Find("Ball/Bumper")})
        part->GetGameObject().SetTag("Untagged");
    LogCapture quiet;
    Seconds(1);
    EXPECT_TRUE(Alive(underBumper));
}
