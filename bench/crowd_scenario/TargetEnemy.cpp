/*
 * Counts hits down; the fifth records a kill and refills hp.
 */
#include "TargetEnemy.h"

void TargetEnemy::TakeHit() {
    if (--hp > 0) return;
    ++tally->kills;
    hp = FullHp;
}
