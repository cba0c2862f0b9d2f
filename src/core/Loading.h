#pragma once
#include "platform/core/Behaviour.h"

// The start-up scene's only behaviour: a little over two seconds after it appears, the
// app moves on to the game scene "Main".
class Loading : public Behaviour {
public:
    float countTime = 0;  // seconds shown so far

    static constexpr float ShowSeconds = 2;

    void Start() override;
    void Update() override;
    void ReferenceFrameUpdate() override;
    void Describe(FieldVisitor& v) override;

private:
    void SwitchWhenDue();

    long long _firstFrame = 0;  // the 60 Hz frame the scene was first shown in
    bool _switching = false;
};
