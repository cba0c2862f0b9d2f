#pragma once
#include "BulletPool.h"
#include "CrowdTally.h"
#include "platform/core/Core.h"

// One member of the crowd: keeps its ring slot around the leader and fires a bullet
// every 25 steps, each member on its own beat.
class CrowdMember : public Behaviour {
public:
    static constexpr int FirePeriod = 25;
    int index = 0;
    Vector3 offset{0, 0, 0};
    Ref<Transform> leader;
    Ref<BulletPool> pool;
    Ref<CrowdTally> tally;

    void FixedUpdate() override;
};
