#pragma once
#include "platform/math/Math.h"

// The end gold that the gold enemies of the final battle pay, at the place (x, 2, z) over
// the enemy that died.
namespace detail {

// The first gold enemy of the level: the end gold becomes the stored gold level, the
// moment is captured for sharing and the level's coin pile bursts there.
void FirstEndGold(Vector3 at);

// Every later one: a coin "Velkarn/Prop/Gold" there, under the level's EndGoldPos, and
// one more gold.
void DropEndCoin(Vector3 at);

}  // namespace detail
