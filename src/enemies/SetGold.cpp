/*
 * Waits out SolidSeconds in a routine begun by Start, then makes the BoxCollider a trigger; the
 * collider is looked up after the wait, and a coin without one stays as it is.
 */
#include "enemies/SetGold.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"

namespace Quillon {

namespace {
// Templates name it without the namespace.
[[maybe_unused]] const bool registered = ComponentRegistry::Register(
    "SetGold", std::type_index(typeid(SetGold)), [] { return std::make_unique<SetGold>(); });
}  // namespace

void SetGold::Start() {
    StartRoutine(BecomeTrigger());
}

Routine SetGold::BecomeTrigger() {
    co_await WaitForSeconds(SolidSeconds);
    if (auto* box = GetComponent<BoxCollider>()) box->isTrigger = true;
}

}  // namespace Quillon
