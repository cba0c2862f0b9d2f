#pragma once
#include "CrowdTally.h"
#include "platform/core/Core.h"

class BulletPool;

// A pooled bullet: flies along +Z, hits the first enemy it touches, and goes back to
// the pool the step after a hit or when it has flown its full life.
class ShotBullet : public Behaviour {
public:
    static constexpr int LifeSteps = 75;
    static constexpr float Step = 30.0f * 0.02f;
    int age = 0;
    bool hit = false;
    Ref<BulletPool> pool;
    Ref<CrowdTally> tally;

    void Launch(Vector3 at);
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};
