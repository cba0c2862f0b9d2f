/*
 * Writes small levels as track text, loads the templates compiled from them and compares the
 * instantiated objects with the words of their lines. `Track` has to come first, since
 * Resources::Load then asks for the level by the name given there. Plain items are looked up under
 * the level's Track child by position or name, while iron balls and cars are expected as inactive
 * children of LoadEnemy, alongside its EnemyType list. No frames are run, so the values read are
 * those the level starts with.
 */
#include <gtest/gtest.h>

#include "crowd/GunArraySwitch.h"
#include "enemies/LoadEnemy.h"
#include "game/level/LevelFixture.h"
#include "platform/resources/Instantiate.h"
#include "track/Car.h"
#include "track/Fan.h"
#include "track/Footbridge.h"
#include "track/Hammer.h"
#include "track/LargePendulum.h"
#include "track/ObstacleIronBall.h"
#include "track/ObstacleMallet.h"
#include "track/ObstacleMillstone.h"
#include "track/Pinball.h"
#include "track/RotationObstacle.h"
#include "track/TrapSwitch.h"

namespace {

using ObstacleKinds = LevelFixture;

}  // namespace

// A fixture level with one of every obstacle kind: each compiles from its track line to
// the game's template, with the line's words in the fields they name.
TEST_F(ObstacleKinds, EveryKindCompilesWithItsWordsInItsFields) {
    // The number after "at" becomes the item's z and the one after "lane" its x; words after the
    // kind fill that kind's fields. Hammer and pendulum appear twice, to cover both sides (left is
    // Type 1, right is Type 0) and both given and omitted numbers.
    Track("Obstacles",
          "segment 200\n"
          "  at 10 lane 4 blade\n"
          "  at 20 fan\n"
          "  at 30 footbridge\n"
          "  at 40 pinball\n"
          "  at 50 trap\n"
          "  at 60 hammer left\n"
          "  at 70 pendulum 45 90\n"
          "  at 80 ironball 180 1 12\n"
          "  at 90 mallet 2 150\n"
          "  at 100 millstone 2 200\n"
          "  at 110 columns 70\n"
          "  at 120 hammer right\n"
          "  at 130 pendulum\n"
          "  at 180 gold\n  at 181 camera\n  at 182 ends\n");
    const Template* level = Resources::Load("Velkarn/Level/Obstacles");
    ASSERT_NE(level, nullptr) << Resources::LastError();
    GameObject* root = Instantiate(*level);
    ASSERT_NE(root, nullptr);
    Transform& track = *root->GetTransform().Find("Track");
    auto at = [&](float z) -> GameObject& {
        // Takes the first item at that z, passing over those at y 1 or higher. The lines above use
        // distinct z values, so a lookup has one line to answer to.
        for (Transform* item : track.Children())
            if (std::abs(item->Position().z - z) < 1e-3f && item->Position().y < 1)
                return item->GetGameObject();
        // A miss is recorded and the root returned, because the lambda must still give a reference
        // and gtest's ASSERT macros cannot be used in a non-void function.
        ADD_FAILURE() << "nothing placed at " << z;
        return *root;
    };
    EXPECT_EQ(at(10).Name(), "Blade");
    EXPECT_NEAR(at(10).GetTransform().Position().x, 4, 1e-4f);
    EXPECT_NE(at(20).GetComponent<Fan>(), nullptr);
    EXPECT_NE(at(30).GetComponent<Footbridge>(), nullptr);
    EXPECT_NE(at(40).GetComponentInChildren<Pinball>(), nullptr);
    EXPECT_NE(at(50).GetComponent<TrapSwitch>(), nullptr);
    EXPECT_EQ(at(60).GetComponent<Hammer>()->Type, 1);
    EXPECT_EQ(at(120).GetComponent<Hammer>()->Type, 0);
    // The component sits on the Pivot child, so asking the placed object itself for it would not
    // do.
    LargePendulum* swung = at(70).GetTransform().Find("Pivot")->GetGameObject().GetComponent<LargePendulum>();
    EXPECT_FLOAT_EQ(swung->Angle, 45);
    EXPECT_FLOAT_EQ(swung->Speed, 90);
    LargePendulum* plain =
        at(130).GetTransform().Find("Pivot")->GetGameObject().GetComponent<LargePendulum>();
    // The bare "pendulum" line gives no numbers, so 30 and 30 are the values it starts with.
    EXPECT_FLOAT_EQ(plain->Angle, 30);
    EXPECT_FLOAT_EQ(plain->Speed, 30);
    // The ball waits as a wave of its own, inactive under LoadEnemy, for a marker to start it.
    Transform& waves = *root->GetTransform().Find("LoadEnemy");
    ASSERT_EQ(waves.Children().size(), 1u);
    GameObject& waiting = waves.Children().front()->GetGameObject();
    EXPECT_NEAR(waiting.GetTransform().Position().z, 80, 1e-3f);
    EXPECT_FALSE(waiting.ActiveSelf());
    EXPECT_EQ(waves.GetGameObject().GetComponent<LoadEnemy>()->EnemyType, std::vector<int>{-1})
        << "the placeholder itself is the wave";
    ObstacleIronBall* ball = waiting.GetComponent<ObstacleIronBall>();
    ASSERT_NE(ball, nullptr);
    // "ironball 180 1 12" fills angle, PosDir and Speed in that order.
    EXPECT_FLOAT_EQ(ball->angle, 180);
    EXPECT_EQ(ball->PosDir, 1);
    EXPECT_FLOAT_EQ(ball->Speed, 12);
    EXPECT_EQ(at(90).GetComponent<ObstacleMallet>()->Type, 2);
    EXPECT_FLOAT_EQ(at(90).GetComponent<ObstacleMallet>()->Speed, 150);
    EXPECT_EQ(at(100).GetComponent<ObstacleMillstone>()->Type, 2);
    EXPECT_FLOAT_EQ(at(100).GetComponent<ObstacleMillstone>()->Speed, 200);
    EXPECT_FLOAT_EQ(at(110).GetComponent<RotationObstacle>()->Speed, 70);
}

// Cars wait as waves of their own like iron balls; their markers and the gun switch are
// plain track items.
TEST_F(ObstacleKinds, CarsWaitAsWavesAndCarMarkersAndGunSwitchesStandOnTheTrack) {
    Track("Cars",
          "segment 120\n"
          "  at 20 lane 2 gunswitch 4\n"
          "  at 30 wave\n"
          "  at 60 lane -2 car 45 6\n"
          "  at 50 lane 1 carturn 左\n"
          "  at 52 carturn down\n"
          "  at 70 car 20\n"
          "  at 100 gold\n  at 101 camera\n  at 102 ends\n");
    const Template* level = Resources::Load("Velkarn/Level/Cars");
    ASSERT_NE(level, nullptr) << Resources::LastError();
    GameObject* root = Instantiate(*level);
    ASSERT_NE(root, nullptr);
    Transform& waves = *root->GetTransform().Find("LoadEnemy");
    // One -1 for each car; the "wave" line at 30 adds no entry of its own.
    EXPECT_EQ(waves.GetGameObject().GetComponent<LoadEnemy>()->EnemyType, (std::vector<int>{-1, -1}));
    struct Expected {
        Vector3 at;
        float hp;
        float speed;
    };
    // "lane -2 car 45 6" gives x -2, Hp 45 and speed 6; "car 20" names neither lane nor speed and
    // gets x 0 and speed 5.
    const Expected cars[] = {{{-2, 0, 60}, 45, 6}, {{0, 0, 70}, 20, 5}};
    ASSERT_EQ(waves.Children().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        GameObject& waiting = waves.Children()[i]->GetGameObject();
        EXPECT_FALSE(waiting.ActiveSelf()) << "a car drives only once its marker opens it";
        EXPECT_LT(Vec3::Distance(waiting.GetTransform().Position(), cars[i].at), 1e-3f) << i;
        Car* car = waiting.GetTransform().Find("Vehicle")->GetGameObject().GetComponent<Car>();
        ASSERT_NE(car, nullptr);
        EXPECT_FLOAT_EQ(car->Hp, cars[i].hp);
        EXPECT_FLOAT_EQ(car->speed, cars[i].speed);
    }
    Transform& track = *root->GetTransform().Find("Track");
    // The checks in the loop run only for items that are found, so these counts make a missing
    // marker or switch fail instead of passing unnoticed.
    int markers = 0, guns = 0;
    for (Transform* item : track.Children()) {
        const std::string& name = item->GetGameObject().Name();
        if (name == "CarEnemy左") {
            EXPECT_NEAR(item->Position().x, 1, 1e-4f);
            ++markers;
        }
        // The word "down" yields the marker named with 下, whereas the other carturn line writes 左
        // itself.
        if (name == "CarEnemy下") {
            EXPECT_NEAR(item->Position().z, 52, 1e-4f);
            ++markers;
        }
        if (auto* gun = item->GetGameObject().GetComponent<GunArraySwitch>()) {
            EXPECT_FLOAT_EQ(gun->OnEndTime, 4);
            // The line supplies only the 4 for OnEndTime; the five launch points are there without
            // being named in it.
            EXPECT_EQ(gun->LaunchPoint.size(), 5u);
            ++guns;
        }
    }
    EXPECT_EQ(markers, 2);
    EXPECT_EQ(guns, 1) << "the gunswitch line places one gun switch";
}
