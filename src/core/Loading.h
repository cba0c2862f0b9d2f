#pragma once
#include "platform/core/Behaviour.h"

// The start-up scene's only behaviour: a little over two seconds after it appears, the
// app moves on to the game scene "Main".
class Loading : public Behaviour {
public:
    float countTime = 0;  // seconds shown so far

    static constexpr float ShowSeconds = 2;

    void Update() override;
    void ReferenceFrameUpdate() override;
    void Describe(FieldVisitor& v) override;

private:
    void SwitchWhenDue();

    double _frames = 0;  // 60 Hz frames of game time shown so far
    bool _switching = false;
};
