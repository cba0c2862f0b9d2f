/*
 * Maps the stored attack level to a linear damage multiplier, never below 1.
 */
#include "crowd/AttackPower.h"

#include <algorithm>

#include "core/PlayeData.h"

float AttackPower::Factor(int level) {
    return 1 + StepPerLevel * float(std::max(level, 1) - 1);
}

float AttackPower::Stored() {
    return Factor(PlayeData::GetAttackNum());
}
