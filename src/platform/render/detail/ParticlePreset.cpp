/*
 * Holds a fixed table of particle settings and finds entries in it by exact name. Both functions
 * read the same constant array, so the list of names matches what can be found.
 */
#include "platform/render/detail/ParticlePreset.h"

namespace detail {

namespace {

constexpr Color Gold{1, 0.84f, 0.2f, 1};
constexpr Color Smoke{0.7f, 0.7f, 0.7f, 0.8f};

// Values fill the struct by position. An entry uses either burst or rate and leaves the other 0:
// smoke, at 10 a second for 2 seconds each, keeps about 20 alive.
constexpr ParticlePreset Presets[] = {
    // name        burst rate  life  speed up    gravity size  end   tint
    {"coinBurst", 12, 0, 0.8f, 4.0f, 0.7f, 9.8f, 0.2f, 1.0f, Gold},
    {"hitSpark", 8, 0, 0.3f, 3.0f, 0.0f, 0.0f, 0.08f, 0.2f, Color::White},
    {"deathPuff", 16, 0, 0.6f, 1.5f, 0.3f, -0.5f, 0.4f, 1.8f, Smoke},
    {"explosion", 40, 0, 0.8f, 6.0f, 0.2f, 2.0f, 0.5f, 2.0f, Color{1, 0.55f, 0.15f, 1}},
    {"impact", 14, 0, 0.5f, 2.5f, 0.5f, 6.0f, 0.25f, 1.5f, Smoke},
    {"confetti", 60, 0, 2.0f, 5.0f, 0.8f, 3.0f, 0.12f, 1.0f, Color::White},
    {"sparkle", 0, 20, 0.8f, 0.5f, 0.5f, 0.0f, 0.1f, 0.0f, Color::White},
    {"smoke", 0, 10, 2.0f, 0.5f, 0.9f, -0.3f, 0.5f, 2.5f, Smoke},
};

}  // namespace

// The pointer leads into the constant table and stays valid for the whole run.
const ParticlePreset* FindParticlePreset(std::string_view name) {
    for (const ParticlePreset& preset : Presets)
        if (name == preset.name) return &preset;
    return nullptr;
}

const std::vector<std::string>& ParticlePresetNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const ParticlePreset& preset : Presets) all.push_back(preset.name);
        return all;
    }();
    return names;
}

}  // namespace detail
