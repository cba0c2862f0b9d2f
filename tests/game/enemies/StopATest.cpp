#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/EndEnemyMove.h"
#include "enemies/StopA.h"
#include "game/enemies/EnemyWorld.h"

namespace {

// What the bus carried: "StopAttack:1", "EndWinGold:12".
class Heard : public Behaviour {
public:
    void OnStopAttack(EventArg arg) { said.push_back("StopAttack:" + std::to_string(arg.value_or(-1))); }
    void OnEndWinGold(EventArg arg) { said.push_back("EndWinGold:" + std::to_string(arg.value_or(-1))); }
    std::vector<std::string> said;
};

class StopMarker : public EnemyWorld {
protected:
    StopMarker() {
        heard = &Create("Heard").AddComponent<Heard>();
        EventUtil::AddListener(EventEnum::StopAttack, *heard, &Heard::OnStopAttack);
        EventUtil::AddListener(EventEnum::EndWinGold, *heard, &Heard::OnEndWinGold);
    }
    // The game's marker at z 5, releasing one battle group that is kept from consuming
    // the request, so the test sees it.
    GameObject& Marker() {
        GameObject& marker = Spawn("Velkarn/Enemy/StopA", {0, 0, 5});
        GameObject& group = Create("Battle");
        battle = &group.AddComponent<EndEnemyMove>();
        battle->SetEnabled(false);
        marker.GetComponent<StopA>()->games = {&group};
        return marker;
    }
    // Something with a body, on `layer`, walking through the marker.
    GameObject& Walker(int layer) {
        GameObject& walker = Create("Walker");
        walker.SetLayer(layer);
        walker.AddComponent<BoxCollider>();
        walker.AddComponent<Rigidbody>().isKinematic = true;
        walker.GetTransform().SetPosition({0, 1, 3});
        Tween::Move(walker.GetTransform(), {0, 1, 8}, 0.5f);
        return walker;
    }
    Heard* heard = nullptr;
    EndEnemyMove* battle = nullptr;
};

TEST_F(StopMarker, TheCrowdArrivingEndsTheRunAndReleasesTheBattleTwoSecondsLater) {
    Spawn("Velkarn/Enemy/Enemy", {0, 0, 30});  // keeps the marker from announcing the end
    GameObject& marker = Marker();
    Walker(19);
    Walker(19);
    Frames(30);
    EXPECT_EQ(heard->said, std::vector<std::string>{"StopAttack:1"}) << "once, whoever comes first";
    EXPECT_FALSE(game->IsGame);
    EXPECT_FALSE(marker.GetComponent<BoxCollider>()->enabled);
    Frames(60);  // about 1.4 s after the arrival
    EXPECT_FALSE(battle->start);
    Frames(40);
    EXPECT_TRUE(battle->start);
}

TEST_F(StopMarker, OnlyTheCrowdLayerStopsTheRun) {
    Spawn("Velkarn/Enemy/Enemy", {0, 0, 30});
    Marker();
    for (int layer : {0, 8, 9, 11}) Walker(layer);
    Frames(150);
    EXPECT_TRUE(heard->said.empty());
    EXPECT_TRUE(game->IsGame);
    EXPECT_FALSE(battle->start);
}

TEST_F(StopMarker, NoEnemyLeftAnnouncesTheEndGoldAndRemovesTheMarker) {
    level->EndGold = 12;
    GameObject& enemy = Spawn("Velkarn/Enemy/Enemy", {0, 0, 30});
    Ref<GameObject> marker = Marker();
    Frames(3);
    EXPECT_TRUE(heard->said.empty());
    EXPECT_TRUE(marker);
    Shoot(enemy, 100);
    Frames(70);  // the dead body counts until it is gone, 1.5 s later
    EXPECT_TRUE(heard->said.empty());
    Frames(10);
    EXPECT_EQ(heard->said, std::vector<std::string>{"EndWinGold:12"});
    EXPECT_FALSE(marker);
}

TEST_F(StopMarker, AnEmptyLevelIsAnnouncedInTheMarkersFirstFrame) {
    level->EndGold = 4;
    GameObject& inactive = Spawn("Velkarn/Enemy/Enemy", {0, 0, 30});
    inactive.SetActive(false);  // a wave not yet opened is no enemy left
    Ref<GameObject> marker = Marker();
    Frames(1);
    EXPECT_EQ(heard->said, std::vector<std::string>{"EndWinGold:4"});
    EXPECT_FALSE(marker);
}

}  // namespace
