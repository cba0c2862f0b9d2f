/*
 * Walks an enemy group's carrier and turns it at markers. Car::Unload sets IsMove, and from then
 * on each FixedUpdate takes one GroupWalk step.
 */
#include "track/CarEnemyMove.h"

#include <array>

#include "enemies/detail/GroupWalk.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

REGISTER_COMPONENT(CarEnemyMove);

namespace {

// World headings by marker name: the direction each name says on the map.
constexpr std::array<GroupWalk::Heading, 4> Headings{{
    {"CarEnemy左", -90},
    {"CarEnemy上", 0},
    {"CarEnemy右", 90},
    {"CarEnemy下", 180},
}};

}  // namespace

void CarEnemyMove::Describe(FieldVisitor& v) {
    v("Spped", Spped);
    v("IsMove", IsMove);
}

void CarEnemyMove::FixedUpdate() {
    if (IsMove) GroupWalk::Step(GetTransform(), Spped);
}

// IsMove is not tested here, so a marker met while still aboard turns the carrier too. Pitch and
// roll are set to 0 along with the new yaw.
void CarEnemyMove::OnTriggerEnter(Collider& other) {
    if (const GroupWalk::Heading* heading = GroupWalk::MarkerOf(other, Headings))
        GetTransform().SetEulerAngles({0, heading->yaw, 0});
}

void CarEnemyMove::OnTriggerExit(Collider& other) {
    if (GroupWalk::IsTrackingArea(other)) Destroy(GetGameObject());
}
