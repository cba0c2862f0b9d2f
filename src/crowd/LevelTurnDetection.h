#pragma once
#include "platform/core/Behaviour.h"

// Marks a turn marker of the track. The crowd leader knows a marker by its tag
// "LevelTurnDetection" and its direction by its object name; `angle` comes with the level
// and nothing reads it.
class LevelTurnDetection : public Behaviour {
public:
    int angle = 0;

    void Describe(FieldVisitor& v) override { v("angle", angle); }
};
