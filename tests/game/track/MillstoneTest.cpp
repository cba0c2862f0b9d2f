#include "game/track/ObstacleWorld.h"
#include "platform/tween/Tween.h"
#include "track/ObstacleMillstone.h"

namespace {

using Millstone = ObstacleWorld;

}  // namespace

// Where each type's stone is 3, 8 and 13 s after it starts, while it always spins.
TEST_F(Millstone, TravelsBetweenItsPointsAsItsTypeSays) {
    const struct {
        int type;
        float startX;          // the stone's local x at the start (the points are at -2.8 and 2.8)
        float at3, at8, at13;  // its local x then: each trip eases out, 5 s a way
    } cases[] = {
        {0, -2.8f, 1.9f, -1.9f, 1.9f},  // rests on a point: off to the other and back
        {3, 2.8f, -1.9f, 1.9f, -1.9f},
        {2, 0.5f, -2.27f, 1.9f, -1.9f},   // sets off to the first point at once
        {1, -2.8f, -2.8f, -2.8f, -2.8f},  // spins only
        {0, 0.5f, 0.5f, 0.5f, 0.5f},      // on neither point: it never travels
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Type " << c.type << " from " << c.startX);
        GameObject& mill = Obstacle("Velkarn/Obstacle/ObstacleMillstone");
        ObstacleMillstone& unit = *mill.GetComponent<ObstacleMillstone>();
        unit.Type = c.type;
        unit.Speed = 90;
        unit.MoveObj->SetLocalPosition({c.startX, 0, 0});
        Frames(1);
        Quaternion spin = unit.angleObj->LocalRotation();
        Seconds(3);
        EXPECT_NEAR(unit.MoveObj->LocalPosition().x, c.at3, 0.3f);
        EXPECT_LE(Tween::ActiveCount(), 1) << "one trip at a time";
        Seconds(5);
        EXPECT_NEAR(unit.MoveObj->LocalPosition().x, c.at8, 0.3f);
        EXPECT_LE(Tween::ActiveCount(), 1);
        Seconds(5);
        EXPECT_NEAR(unit.MoveObj->LocalPosition().x, c.at13, 0.3f);
        Quaternion turned = Quat::Inverse(spin) * unit.angleObj->LocalRotation();
        EXPECT_NEAR(Quat::Angle(turned, Quat::AngleAxis(std::fmod(90 * 13.0f, 360), {0, 1, 0})), 0, 1)
            << "90 degrees a second about its own y axis";
        DestroyImmediate(mill);
        Frames(1);
    }
}
