#include <cmath>

#include "enemies/EnemyFootbridge.h"
#include "game/track/ObstacleWorld.h"
#include "track/Footbridge.h"
#include "track/TrapSwitch.h"

namespace {

using TriggeredObstacles = ObstacleWorld;

// Where a board's far edge points: its own forward in the world.
Vector3 Pointing(const Transform& board) {
    return board.Forward();
}

}  // namespace

// Stepped on by a layer-8 object, the switch sinks and both boards stand up (the first
// pointing its door up from the far hinge, the second from the near one) over OpenTime;
// OnEndTime later they lie flat again. A second step changes nothing.
TEST_F(TriggeredObstacles, TrapSwitchOpensOnceAndClosesAfterItsTime) {
    GameObject& trap = Obstacle("Velkarn/Obstacle/TrapSwitch");
    TrapSwitch& unit = *trap.GetComponent<TrapSwitch>();
    Transform& board = *unit.board;
    Transform& board1 = *unit.board_1;
    Quaternion closed = board.LocalRotation();
    GameObject& walker = Walker(HelperLayer, {0, 0, 0});
    Seconds(unit.OpenTime + 0.1f);
    EXPECT_NEAR(Pointing(board).y, 1, 1e-3f) << "the far board stands up";
    EXPECT_NEAR(Pointing(board1).y, -1, 1e-3f) << "the near board, hinged the other way, too";
    Vector3 hinge = Quat::Rotate(closed, {1, 0, 0});
    EXPECT_NEAR(Vec3::Dot(Quat::Rotate(board.LocalRotation(), {1, 0, 0}), hinge), 1, 1e-4f)
        << "it keeps its yaw: it turns about its hinge";
    // Off the switch and back on while the trap is open: nothing starts again.
    walker.GetTransform().SetPosition({0, 0, -5});
    Seconds(0.2f);
    walker.GetTransform().SetPosition({0, 0, 0});
    Seconds(unit.OnEndTime - unit.OpenTime - 0.1f - 0.2f - 0.1f);
    EXPECT_NEAR(Pointing(board).y, 1, 1e-3f) << "still open just before OnEndTime";
    Seconds(unit.OpenTime + 0.2f);
    EXPECT_NEAR(Quat::Angle(board.LocalRotation(), Quat::Euler(-180, 0, 0)), 0, 0.1f) << "closed again";
    EXPECT_NEAR(Quat::Angle(board1.LocalRotation(), Quat::Euler(-180, 0, 0)), 0, 0.1f);
    Seconds(1);
    EXPECT_NEAR(Quat::Angle(board.LocalRotation(), Quat::Euler(-180, 0, 0)), 0, 0.1f)
        << "and it stays closed";
    EXPECT_NEAR(unit.SwitchBut->LocalPosition().y, -0.215f, 1e-4f) << "the button stays down";
}

TEST_F(TriggeredObstacles, TrapSwitchIgnoresAllButLayer8) {
    GameObject& trap = Obstacle("Velkarn/Obstacle/TrapSwitch");
    TrapSwitch& unit = *trap.GetComponent<TrapSwitch>();
    Quaternion closed = unit.board->LocalRotation();
    for (int layer : {CrowdLayer, 0, 11}) Walker(layer, {0, 0, 0});
    Ref<GameObject> stickman = &Recruit(Stickman0, {0, 0, 0}).GetGameObject();
    LogCapture quiet;
    Seconds(1);
    EXPECT_EQ(unit.board->LocalRotation(), closed);
    EXPECT_EQ(unit.SwitchBut->LocalPosition().y, 0);
    EXPECT_TRUE(Alive(stickman));
}

// The crowd's arrival turns the bridge and its enemies to the leader, within 150-220
// degrees of local yaw, and wakes the enemies one by one, 0.05 s apart.
TEST_F(TriggeredObstacles, FootbridgeTurnsToTheLeaderWithinItsRange) {
    const struct {
        Vector3 leader;  // in the bridge's space (the bridge faces +z, its parts face -z)
        float yaw;
    } cases[] = {
        {{0, 0, -9}, 180},  // straight behind
        {{-3, 0, -9}, 180 + 18.43f},
        {{3, 0, -9}, 180 - 18.43f},
        {{-9, 0, -9}, 220},  // 225 would be more than it turns
        {{9, 0, -9}, 150},   // 135, less
        {{0, 0, 9}, 150},    // straight ahead reads 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leader.x);
        GameObject& bridge = Obstacle("Velkarn/Obstacle/Footbridge", {0, 0, 20}, 90);
        Footbridge& unit = *bridge.GetComponent<Footbridge>();
        GameObject& leader = Create("Leader");
        leader.GetTransform().SetPosition(bridge.GetTransform().TransformPoint(c.leader));
        level->PlayerPos = leader.GetTransform();
        Frames(1);
        EXPECT_FALSE(unit.Ispen);
        Walker(CrowdLayer, bridge.GetTransform().TransformPoint({0, 0, -9}));
        Frames(1);
        EXPECT_TRUE(unit.Ispen);
        for (Transform* part : {unit.angObj.Get(), unit.angObj1.Get()}) {
            EXPECT_NEAR(part->LocalEulerAngles().y, c.yaw, 0.05f);
            EXPECT_NEAR(part->LocalEulerAngles().x, 0, 1e-3f);
            EXPECT_NEAR(part->LocalEulerAngles().z, 0, 1e-3f);
        }
        DestroyImmediate(bridge);
        DestroyImmediate(leader);
        for (GameObject* walker = GameObject::Find("Walker"); walker; walker = GameObject::Find("Walker"))
            DestroyImmediate(*walker);
    }
}

TEST_F(TriggeredObstacles, FootbridgeWakesItsEnemiesInTurnOnceTheCrowdArrives) {
    GameObject& bridge = Obstacle("Velkarn/Obstacle/Footbridge");
    Footbridge& unit = *bridge.GetComponent<Footbridge>();
    level->PlayerPos = Create("Leader").GetTransform();
    level->PlayerPos->SetPosition({0, 0, -9});
    auto woken = [&] {
        int count = 0;
        for (const Ref<GameObject>& enemy : unit.EnemyFootbridge) {
            auto* waiting = enemy->GetComponent<EnemyFootbridge>();
            count += waiting->IsTiao || waiting->IsMove;
        }
        return count;
    };
    ASSERT_EQ(unit.EnemyFootbridge.size(), 4u);
    GameObject& helper = Walker(HelperLayer, {0, 0, -9});
    Seconds(1);
    EXPECT_EQ(woken(), 0) << "layer 8 is not the crowd";
    EXPECT_FALSE(unit.Ispen);
    DestroyImmediate(helper);
    Walker(CrowdLayer, {0, 0, -9});
    std::vector<int> wokenByFrame;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        wokenByFrame.push_back(woken());
    }
    EXPECT_EQ(wokenByFrame.front(), 1) << "the first at once";
    EXPECT_EQ(wokenByFrame.back(), 4);
    for (size_t i = 1; i < wokenByFrame.size(); ++i)
        EXPECT_LE(wokenByFrame[i] - wokenByFrame[i - 1], 1) << "one at a time";
    int frameOfLast = int(std::find(wokenByFrame.begin(), wokenByFrame.end(), 4) - wokenByFrame.begin());
    // Three waits of 0.05 s, each over once the frame after it is due.
    EXPECT_GE(frameOfLast, 7) << "0.05 s apart";
    EXPECT_LE(frameOfLast, 10) << "0.05 s apart";
}
