#include <gtest/gtest.h>

#include "game/enemies/EnemyWorld.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "track/Car.h"
#include "track/CarEnemyMove.h"

namespace {

constexpr const char* CarPath = "Velkarn/Car/Car";
constexpr const char* HitLook = "Velkarn/Car/Mat1";
constexpr const char* OwnLook = "Velkarn/Car/Mat2";
constexpr float Step = 0.02f;

// The game's car template at the origin facing +z, as a level places it: the truck starts
// 16 ahead, drives back down the road to the origin and sets its group down 4.5 before it.
class CarWorld : public EnemyWorld {
protected:
    CarWorld() {
        root = &Spawn(CarPath);
        vehicle = &root->GetTransform().Find("Vehicle")->GetGameObject();
        car = vehicle->GetComponent<Car>();
        group = car->EnemyObj.Get();
    }

    std::string Look() const {
        const auto& worn = car->skin->SharedMaterials();
        return worn.size() == 1 && worn.front() ? worn.front()->Path()
                                                : "(" + std::to_string(worn.size()) + ")";
    }
    // A bullet of `damage` at the middle of the truck's box, however far it has shrunk,
    // met in the next step.
    void Hit(float damage) {
        GameObject& muzzle = Create("Muzzle");
        muzzle.GetTransform().SetPosition(vehicle->GetTransform().TransformPoint({0, 1.1f, 0}));
        GameObject* bullet = PoolControl::Instance()->Spawn(BulletPath, muzzle.GetTransform(), 0);
        ASSERT_NE(bullet, nullptr);
        bullet->GetComponent<BulletController>()->AttackNum = damage;
        Destroy(muzzle);
    }
    void Seconds(float seconds) { Frames(int(seconds / Step + 0.5f)); }
    int CollidersOn() const {
        int on = 0;
        for (Transform* enemy : group->Children())
            on += enemy->GetGameObject().GetComponent<BoxCollider>()->enabled;
        return on;
    }

    GameObject* root = nullptr;
    GameObject* vehicle = nullptr;
    Car* car = nullptr;
    Transform* group = nullptr;
};

TEST_F(CarWorld, ThreeHitsOfOneWreckAHpThreeCarThatNeverLetsItsGroupGo) {
    car->Hp = 3;
    Frames(1);
    EXPECT_EQ(Look(), OwnLook);
    Hit(1);
    Frames(1);
    EXPECT_EQ(Look(), HitLook) << "the first hit flashes";
    Seconds(0.3f);
    EXPECT_EQ(Look(), OwnLook);
    Hit(1);
    Seconds(0.3f);
    ASSERT_FALSE(car->Wrecked()) << "two of three hit points gone";
    Hit(1);
    Frames(1);
    ASSERT_TRUE(car->Wrecked());
    Vector3 stopped = vehicle->GetTransform().Position();
    EXPECT_GT(stopped.z, 2) << "wrecked on the way, well before its stop";
    Ref<GameObject> wreck = *vehicle;
    std::vector<Ref<GameObject>> enemies;
    for (Transform* enemy : group->Children()) enemies.push_back(enemy->GetGameObject());
    Seconds(0.25f);
    Hit(1);  // a wreck takes no more hits: the shrink is not begun again
    float half = vehicle->GetTransform().LocalScale().x;
    EXPECT_GT(half, 0.05f);
    EXPECT_LT(half, 0.95f) << "shrinking over 0.5 s";
    EXPECT_EQ(Look(), HitLook) << "the wreck keeps the hit look, past the flash's end";
    EXPECT_NEAR(vehicle->GetTransform().Position().z, stopped.z, 1e-4f) << "a wreck drives no further";
    EXPECT_EQ(CollidersOn(), 0);
    EXPECT_FALSE(car->car->IsMove);
    EXPECT_FALSE(root->GetTransform().Find("TurnPoint")->GetGameObject().ActiveSelf());
    Seconds(0.3f);
    EXPECT_FALSE(wreck) << "gone once it has shrunk away";
    for (const auto& enemy : enemies) EXPECT_FALSE(enemy) << "its group goes with it, never having landed";
}

TEST_F(CarWorld, TwoHitsATenthApartGiveOneFlashEndingAFifthAfterTheFirst) {
    car->Hp = 10;
    Frames(1);
    Hit(1);
    Frames(1);  // the bullet is met in this frame's step
    ASSERT_EQ(Look(), HitLook);
    int flashed = 1;
    for (int frame = 1; frame <= 20; ++frame) {
        if (frame == 5) Hit(1);  // 0.1 s after the first
        Frames(1);
        if (Look() != HitLook) break;
        ++flashed;
    }
    EXPECT_NEAR(float(flashed) * Step, Car::FlashSeconds, Step + 1e-4f)
        << "flashed for " << flashed << " frames";
    EXPECT_FLOAT_EQ(car->Hp, 8) << "both hits count";
    Seconds(0.3f);
    EXPECT_EQ(Look(), OwnLook) << "the second hit started no flash of its own";
}

TEST_F(CarWorld, AnArrivingCarSwitchesItsEnemiesOnAndHandsThemToItsCarrier) {
    Transform& point = *root->GetTransform().Find("TurnPoint");
    GameObject& tracking = root->GetTransform().Find("Tracking")->GetGameObject();
    Seconds(1.5f);
    EXPECT_NEAR(vehicle->GetTransform().Position().z, 16 - 5 * 1.5f, 0.05f) << "5 a second down its lane";
    EXPECT_EQ(CollidersOn(), 0) << "they ride without colliders";
    EXPECT_FALSE(point.GetGameObject().ActiveSelf());
    int frames = 75;
    while (!car->Arrived() && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(float(frames) * Step, 16 / 5.0f, Step + 1e-4f) << "16 at 5 a second";
    EXPECT_LT(Vec3::Distance(vehicle->GetTransform().Position(), car->PosEnd->Position()),
              Car::ArriveDistance);
    EXPECT_EQ(CollidersOn(), 4);
    EXPECT_TRUE(point.GetGameObject().ActiveSelf());
    EXPECT_TRUE(tracking.ActiveSelf());
    EXPECT_EQ(point.Parent(), &vehicle->GetTransform());
    EXPECT_EQ(group->Parent(), &vehicle->GetTransform());
    ASSERT_TRUE(car->car->IsMove);
    Vector3 landed = group->Position();
    EXPECT_LT(Vec3::Distance(landed, point.Position()), 1e-4f) << "set down at the unloading point";
    Seconds(1);
    EXPECT_NEAR(group->Position().z, landed.z - 3, 0.05f) << "walks on at the crowd, 3 a second";
    EXPECT_NEAR(vehicle->GetTransform().Position().z, 0, 1e-3f) << "the car stays where it stopped";
    Ref<GameObject> carrier = group->GetGameObject();
    Seconds(12);  // out of the far end of its tracking area, 36 on
    EXPECT_FALSE(carrier) << "gone on leaving the area";
}

// A car shot after setting its group down shrinks alone: the group walks on full size.
TEST_F(CarWorld, AGroupSetDownWalksOnWhenItsCarIsWrecked) {
    car->Hp = 1;
    Seconds(3.4f);
    ASSERT_TRUE(car->Arrived());
    Ref<GameObject> wreck = *vehicle;
    Hit(5);
    Seconds(0.7f);
    EXPECT_FALSE(wreck);
    ASSERT_NE(group->Parent(), nullptr);
    EXPECT_EQ(group->LossyScale().x, 1);
    EXPECT_EQ(CollidersOn(), 4);
    float z = group->Position().z;
    Seconds(1);
    EXPECT_NEAR(group->Position().z, z - 3, 0.05f);
}

// A car without an unloading point says so, naming itself, and sets its group down where it
// stops rather than never.
TEST_F(CarWorld, ACarWithoutAnUnloadingPointSetsItsGroupDownWhereItStops) {
    car->TurnObj.clear();
    {
        LogCapture capture;
        Frames(1);
        EXPECT_NE(capture.Text().find("Car on Vehicle: TurnObj has no unloading point"), std::string::npos);
    }
    Seconds(3.3f);
    ASSERT_TRUE(car->Arrived());
    EXPECT_EQ(CollidersOn(), 4);
    EXPECT_TRUE(car->car->IsMove);
    EXPECT_LT(group->Position().z, vehicle->GetTransform().Position().z) << "stepping out ahead of the truck";
    EXPECT_GT(group->Position().z, -1) << "from where it stopped";
}

// A carrier takes the world heading its marker names, whatever it rides on.
TEST_F(CarWorld, ACarrierFacesTheWorldHeadingItsMarkerNames) {
    struct Case {
        const char* marker;
        float yaw;  // world, read back in [0, 360)
    };
    const Case cases[] = {
        {"CarEnemy左", 270}, {"CarEnemy上", 0}, {"CarEnemy右", 90}, {"CarEnemy下", 180},
        {"Enemy右", 45},     {"右", 45},        {"CarEnemy", 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        GameObject& holder = Create("Holder");
        holder.GetTransform().SetEulerAngles({0, 30, 0});
        GameObject& carrier = Spawn(CarPath, {0, 0, 0}, 0, &holder.GetTransform());
        Transform& riders = *carrier.GetTransform().Find("Vehicle/Enemies");
        riders.SetParent(&holder.GetTransform(), true);
        riders.SetEulerAngles({0, 45, 0});
        DestroyImmediate(carrier);
        GameObject& marker = Create(c.marker);
        marker.GetTransform().SetPosition(riders.Position());
        auto& box = marker.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {8, 4, 0.5f};
        Frames(1);  // the first step meets it
        EXPECT_NEAR(riders.EulerAngles().y, c.yaw, 1e-3f);
        DestroyImmediate(holder);
        DestroyImmediate(marker);
    }
}

}  // namespace
