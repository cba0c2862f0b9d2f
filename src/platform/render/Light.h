#pragma once
#include "platform/core/Behaviour.h"

// A directional light shining along its object's forward axis (the sun). Template
// fields: "color", "intensity". Materials with the standard and fill shaders are lit by
// every enabled light, plus a dim ambient term.
class Light : public Behaviour {
public:
    Color color = Color::White;
    float intensity = 1;

    void Describe(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
};
