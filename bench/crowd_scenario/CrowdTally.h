#pragma once
#include "platform/core/Component.h"

// What the run counts, kept on the scenario's game object for every behaviour to reach.
class CrowdTally : public Component {
public:
    long long frame = 0;  // fixed steps begun, counted by the leader
    long long hits = 0;
    long long kills = 0;
    long long fired = 0;
    long long expired = 0;
    long long dropped = 0;
    long long gateEntries = 0;
};
