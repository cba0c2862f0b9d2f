/*
 * Counts crowd colliders entering the gate, telling them apart by layer.
 */
#include "CountingGate.h"

#include "platform/physics/Collider.h"

void CountingGate::OnTriggerEnter(Collider& other) {
    if (other.GetGameObject().Layer() == crowdLayer) ++tally->gateEntries;
}
