#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

// Makes a coin jump out each time it is shown: an explosion push of `power` at the
// object's own place, radius `radius`, lifted by an upward modifier of 3.
//
//   "components": [{"type": "GoldBlast", "power": 150, "rb": {"ref": "", "component": "Rigidbody"}}]
class GoldBlast : public Behaviour {
public:
    static constexpr float UpwardsModifier = 3;

    float radius = 0.2f;
    float power = 0.1f;
    Ref<Rigidbody> rb;

    void Describe(FieldVisitor& v) override;
    void OnEnable() override;
};
