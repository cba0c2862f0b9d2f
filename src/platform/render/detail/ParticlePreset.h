#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace detail {

// How one kind of effect emits and moves its particles.
struct ParticlePreset {
    const char* name;
    int burst;       // particles at the start of each cycle
    float rate;      // particles per second while emitting
    float lifetime;  // seconds a particle lives
    float speed;     // starting speed, units per second
    float upward;    // 0: in every direction; 1: straight up (a fountain)
    float gravity;   // units per second squared, down (negative rises)
    float size;      // starting size in world units
    float endSize;   // size at the end of its life, as a multiple of the start
    Color tint;      // multiplied by the effect's colour
};

// nullptr for a name with no preset.
const ParticlePreset* FindParticlePreset(std::string_view name);
const std::vector<std::string>& ParticlePresetNames();

}  // namespace detail
