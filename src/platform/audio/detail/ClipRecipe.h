#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/audio/AudioClip.h"

namespace detail {

// Synthesises the clip a .clip file describes:
//   {"synth": "sine" | "square" | "triangle" | "saw" | "noise", "seconds": 0.1,
//    "frequency": 440, "endFrequency": 880 (a sweep), "volume": 0.5,
//    "attack": 0.005, "release": 0.05, "seed": 1 (noise),
//    "notes": [[440, 0.2], [0, 0.1], [660, 0.2]] (a tune: frequency and seconds each, 0 a rest;
//              replaces "seconds" and "frequency")}
// Throws LoadError naming `file` and the key.
std::shared_ptr<const AudioClip> SynthesiseClip(const nlohmann::json& json, const std::string& path,
                                                const std::string& file);

}  // namespace detail
