#pragma once
#include <vector>

#include "CrowdTally.h"
#include "platform/core/Core.h"

class ShotBullet;

// Inactive bullets waiting to be fired; the last one returned goes out first.
class BulletPool : public Component {
public:
    Ref<CrowdTally> tally;

    void Add(ShotBullet& bullet);
    void Fire(Vector3 at);
    void Return(ShotBullet& bullet);

private:
    std::vector<Ref<ShotBullet>> _free;
};
