#pragma once
#include "CrowdTally.h"
#include "platform/core/Core.h"

// A target standing on the track; five hits kill it, and it stands again at once so the
// load stays the same for the whole run.
class TargetEnemy : public Behaviour {
public:
    static constexpr int FullHp = 5;
    int hp = FullHp;
    Ref<CrowdTally> tally;

    void TakeHit();
};
