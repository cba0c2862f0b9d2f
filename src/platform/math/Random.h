#pragma once
#include <cstdint>

#include "platform/math/MathTypes.h"

// The one source of randomness; the engine owns an instance and everything draws from it.
// A seed gives the same sequence on every platform and compiler: the generator
// (xoshiro256**, seeded through SplitMix64) and every mapping to a range are our own
// integer arithmetic, with no library distribution or fused float step in between.
class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);

    int Range(int minInclusive, int maxExclusive);        // min when max <= min (still draws once)
    float Range(float minInclusive, float maxInclusive);  // both ends reachable; swapped when max < min
    float Value();                                        // [0, 1], both ends reachable
    bool Chance(float probability);                       // true with that probability; always draws once
    Vector2 InsideUnitCircle();                           // uniform over the disc, edge included
    Vector3 InsideUnitSphere();                           // uniform over the ball, surface included
    Vector3 OnUnitSphere();                               // uniform over the surface, unit length

    uint64_t NextBits();  // the raw 64-bit draw everything above is built on

private:
    // A coordinate in [-2^23, 2^23], so points are tested for the disc or ball exactly in
    // integers and only then scaled to [-1, 1].
    int64_t NextCoordinate();

    uint64_t _state[4];
};
