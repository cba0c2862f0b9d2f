/*
 * Rolls an iron ball along the heading set in Start, where it also reports itself to the level if
 * there is one.
 */
#include "track/ObstacleIronBall.h"

#include "core/LevelManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(ObstacleIronBall);

void ObstacleIronBall::Describe(FieldVisitor& v) {
    v("Speed", Speed);
    v("angle", angle);
    v("angleObj", angleObj);
    v("PosDir", PosDir);
}

void ObstacleIronBall::Start() {
    GetTransform().SetEulerAngles({0, angle, 0});
    if (LevelManger* level = LevelManger::Instance()) {
        level->IronBallPosDir = PosDir;
        level->IsIronBall = true;
    }
}

void ObstacleIronBall::Move(float dt) {
    Transform& self = GetTransform();
    self.SetPosition(self.Position() + self.Forward() * (Speed * dt));
    // Only the child part spins; turning this object itself would swing Forward, which each move
    // reads again for its direction.
    if (Transform* ball = angleObj.Get()) ball->Rotate({1, 0, 0}, SpinSpeed * dt, Space::Self);
}
