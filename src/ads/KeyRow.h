#pragma once
#include "platform/core/Behaviour.h"

// The keys left on the chest panel above it, one picture each (its children), as many
// as there are children at most.
class KeyRow : public Behaviour {
public:
    void Update() override;
};
