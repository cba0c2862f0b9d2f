/*
 * Walks an enemy group in physics steps, turns it at markers and destroys it when the running
 * phase ends or it leaves the tracking area.
 */
#include "enemies/EnemyMove.h"

#include <array>

#include "core/GameManger.h"
#include "enemies/detail/GroupWalk.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(EnemyMove);

namespace {

// The yaws are set outright, not added to the current one, so meeting "Enemy左" twice still leaves
// 90.
constexpr std::array<GroupWalk::Heading, 4> DirMarkers{{
    {"Enemy左", 90},
    {"Enemy上", 180},
    {"Enemy右", -90},
    {"Enemy下", 0},
}};

}  // namespace

void EnemyMove::Describe(FieldVisitor& v) {
    v("Spped", Spped);
    v("IsMove", IsMove);
}

void EnemyMove::Update() {
    const GameManger* game = GameManger::Instance();
    // Without a GameManger the group stays.
    if (game && !game->IsGame) Destroy(GetGameObject());
}

void EnemyMove::FixedUpdate() {
    if (IsMove) GroupWalk::Step(GetTransform(), Spped);
}

void EnemyMove::OnTriggerEnter(Collider& other) {
    if (const GroupWalk::Heading* marker = GroupWalk::MarkerOf(other, DirMarkers))
        GetTransform().SetLocalEulerAngles({0, marker->yaw, 0});
}

void EnemyMove::OnTriggerExit(Collider& other) {
    // Enemies still attached go with the group; dead ones have already left it in Enemy::Die.
    if (GroupWalk::IsTrackingArea(other)) Destroy(GetGameObject());
}
