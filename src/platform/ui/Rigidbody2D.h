#pragma once
#include "platform/core/Behaviour.h"

// Lets the colliders on its object and below take part in trigger contacts. UI bodies are
// kinematic: they go where their transforms are put (by the game, tweens or layout) and
// feel no forces. With `simulated` off its colliders touch nothing.
class Rigidbody2D : public Behaviour {
public:
    bool simulated = true;

    void Describe(FieldVisitor& v) override { v("simulated", simulated); }
};
