#include "track/CarEnemyMove.h"

#include <array>
#include <string_view>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(CarEnemyMove);

namespace {

// World headings by marker name: the direction each name says on the map.
struct Heading {
    std::string_view marker;
    float yaw;
};
constexpr std::array<Heading, 4> Headings{{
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
    if (!IsMove) return;
    Transform& self = GetTransform();
    self.SetPosition(self.Position() + self.Forward() * (float(Spped) * Time::DeltaTime()));
}

void CarEnemyMove::OnTriggerEnter(Collider& other) {
    const std::string& name = other.GetGameObject().Name();
    for (const Heading& heading : Headings)
        if (name == heading.marker) {
            GetTransform().SetEulerAngles({0, heading.yaw, 0});
            return;
        }
}

void CarEnemyMove::OnTriggerExit(Collider& other) {
    if (other.GetGameObject().CompareTag("StartTracking")) Destroy(GetGameObject());
}
