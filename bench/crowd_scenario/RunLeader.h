#pragma once
#include "CrowdTally.h"
#include "platform/core/Core.h"

// The crowd's leader: runs along +Z at a fixed speed, one stride per physics step.
class RunLeader : public Behaviour {
public:
    static constexpr double Stride = 8.0 * 0.02;  // run speed times the step
    Ref<CrowdTally> tally;

    void FixedUpdate() override;
};
