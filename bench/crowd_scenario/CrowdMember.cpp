/*
 * Places each member beside the leader and staggers firing by index.
 */
#include "CrowdMember.h"

void CrowdMember::FixedUpdate() {
    Vector3 at = leader->LocalPosition() + offset;
    GetTransform().SetLocalPosition(at);
    // Index 30 fires on frames 5, 30, 55 and so on.
    if (tally->frame % FirePeriod == index % FirePeriod) pool->Fire(at + Vector3(0, 0.8f, 0.35f));
}
