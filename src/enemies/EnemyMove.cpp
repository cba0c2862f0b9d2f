/*
 * Steers and removes the carrier of a group. FixedUpdate moves it along whatever way it faces, so
 * a marker changes its path just by setting the yaw. Update ends it when the running phase is
 * over; without a GameManger that check is skipped.
 */
#include "enemies/EnemyMove.h"

#include <array>
#include <string_view>

#include "core/GameManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(EnemyMove);

namespace {

struct DirMarker {
    std::string_view name;
    float yaw;
};
constexpr std::array<DirMarker, 4> DirMarkers{{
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
    if (game && !game->IsGame) Destroy(GetGameObject());
}

void EnemyMove::FixedUpdate() {
    if (!IsMove) return;
    Transform& self = GetTransform();
    self.SetPosition(self.Position() + self.Forward() * (float(Spped) * Time::DeltaTime()));
}

void EnemyMove::OnTriggerEnter(Collider& other) {
    const std::string& name = other.GetGameObject().Name();
    for (const DirMarker& marker : DirMarkers)
        if (name == marker.name) {
            // The yaw is set, not added: meeting the 90 marker twice leaves 90, not 180. Pitch and
            // roll go back to 0.
            GetTransform().SetLocalEulerAngles({0, marker.yaw, 0});
            return;
        }
}

void EnemyMove::OnTriggerExit(Collider& other) {
    if (other.GetGameObject().CompareTag("StartTracking")) Destroy(GetGameObject());
}
