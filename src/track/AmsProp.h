#pragma once
#include <optional>

#include "platform/core/Behaviour.h"

// A weapon pickup on the track: it spins until the crowd (layer 19) runs into it, then
// switches every stickman to its weapon, remembers the weapon in the store
// ("attackButter"), sets the level's hit increment and is gone. The weapon is read from
// the object's name (the digits it was created with); `num` names the template's own
// weapon for the log and the store. It needs its own trigger collider.
//
//   "components": [{"type": "AmsProp", "num": 3},
//                  {"type": "BoxCollider", "isTrigger": true, "size": [2.4, 2.4, 2.4]}]
class AmsProp : public Behaviour {
public:
    static constexpr float TurnDegreesPerSecond = 150;
    static constexpr const char* StoreKey = "attackButter";

    int num = 0;

    // The level's hit increment for a picked-up weapon number; none outside 0-7.
    static std::optional<float> AttackNumFor(int weapon);

    void Describe(FieldVisitor& v) override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void TakeUp();
    int WeaponFromName() const;

    bool _taken = false;  // several stickmen enter in one step; the first takes it
};
