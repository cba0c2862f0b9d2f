#pragma once
#include "CrowdTally.h"
#include "platform/core/Core.h"

// A gate across the track that counts the crowd members walking into it.
class CountingGate : public Behaviour {
public:
    int crowdLayer = 0;
    Ref<CrowdTally> tally;

    void OnTriggerEnter(Collider& other) override;
};
