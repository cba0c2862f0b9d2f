#pragma once
#include "platform/core/Behaviour.h"
#include "platform/time/Routine.h"

namespace Quillon {

// A dropped coin: solid for its first 0.5 s, so it can land and bounce, then its box
// collider becomes a trigger and the crowd runs through it.
class SetGold : public Behaviour {
public:
    static constexpr float SolidSeconds = 0.5f;

    void Start() override;

private:
    Routine BecomeTrigger();
};

}  // namespace Quillon
