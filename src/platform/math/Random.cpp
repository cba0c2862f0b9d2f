#include "platform/math/Random.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int64_t kCoordinateScale = int64_t{1} << 23;
constexpr int64_t kUnitSquared = kCoordinateScale * kCoordinateScale;

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

float FromCoordinate(int64_t c) {
    return static_cast<float>(c) / static_cast<float>(kCoordinateScale);
}

}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix64 spreads any seed, 0 included, into a state that is never all zeros.
    for (uint64_t& word : _state) word = SplitMix64(seed);
}

uint64_t Random::NextBits() {
    uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
    uint64_t shifted = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= shifted;
    _state[3] = RotateLeft(_state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    uint64_t bits = NextBits();  // drawn even for an empty range, as Chance does
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws below `threshold` would make the low values a little likelier; redraw them.
    uint64_t threshold = (0 - span) % span;
    while (bits < threshold) bits = NextBits();
    return static_cast<int>(minInclusive + static_cast<int64_t>(bits % span));
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(NextBits() >> 40) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    float low = std::min(minInclusive, maxInclusive);
    float high = std::max(minInclusive, maxInclusive);
    float span = high - low;
    // span and Value() have 24-bit mantissas, so their product is exact in double and the
    // sum rounds the same whether or not the compiler fuses it into one instruction.
    double value = static_cast<double>(low) + static_cast<double>(span) * static_cast<double>(Value());
    return std::clamp(static_cast<float>(value), low, high);
}

bool Random::Chance(float probability) {
    // Drawn even when the answer is certain, so a probability that reaches 0 or 1 does
    // not shift every draw after it; an empty int Range does the same.
    double roll = static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
    return roll < static_cast<double>(probability);
}

int64_t Random::NextCoordinate() {
    return static_cast<int64_t>(NextBits() % static_cast<uint64_t>(2 * kCoordinateScale + 1)) -
           kCoordinateScale;
}

Vector2 Random::InsideUnitCircle() {
    while (true) {
        int64_t x = NextCoordinate();
        int64_t y = NextCoordinate();
        if (x * x + y * y <= kUnitSquared) return {FromCoordinate(x), FromCoordinate(y)};
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        int64_t x = NextCoordinate();
        int64_t y = NextCoordinate();
        int64_t z = NextCoordinate();
        if (x * x + y * y + z * z <= kUnitSquared)
            return {FromCoordinate(x), FromCoordinate(y), FromCoordinate(z)};
    }
}

Vector3 Random::OnUnitSphere() {
    while (true) {
        int64_t x = NextCoordinate();
        int64_t y = NextCoordinate();
        int64_t z = NextCoordinate();
        int64_t squared = x * x + y * y + z * z;
        // Points very near the centre have too coarse a direction to project outwards.
        if (squared > kUnitSquared || squared < kUnitSquared / 1024) continue;
        // squared < 2^53, so the double holds it exactly and sqrt rounds the same everywhere.
        double length = std::sqrt(static_cast<double>(squared));
        return {static_cast<float>(x / length), static_cast<float>(y / length),
                static_cast<float>(z / length)};
    }
}
