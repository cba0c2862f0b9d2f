/*
 * Turns a JSON description of a tone or tune into mono float samples. SynthesiseClip has
 * ReadRecipe check the whole object and fill a Recipe before the first sample is made, so a
 * description that fails a check ends in a LoadError and yields no partial clip. It then walks the
 * notes in order and appends volume times Envelope times Sample for each frame. Phase starts
 * afresh with each note, while the noise state runs on through the whole clip.
 */
#include "platform/audio/detail/ClipRecipe.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include "platform/resources/detail/LoadError.h"

namespace detail {

namespace {

using json = nlohmann::json;

constexpr float TwoPi = 6.28318530718f;
constexpr float LongestClip = 120;  // seconds

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Note {
    float frequency;
    float seconds;
};

// A clip given by "frequency" and "seconds" is held as a tune of one note, so synthesis has a
// single path. The volume, attack and release set here are also the fallbacks ReadRecipe uses for
// missing keys.
struct Recipe {
    Wave wave = Wave::Sine;
    std::vector<Note> notes;
    float endFrequency = -1;  // < 0: no sweep
    float volume = 0.5f;
    float attack = 0.005f;
    float release = 0.02f;
    uint64_t seed = 1;
};

std::string Shown(const json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The fallback is returned without a range check, so a caller can pass one outside the range to
// mark a missing key: endFrequency falls back to -1, though a given value must lie from 1 to
// 20000, both included.
float Number(const json& object, const char* key, float fallback, float low, float high,
             const std::string& file) {
    auto found = object.find(key);
    if (found == object.end()) return fallback;
    // The type test comes first because get<float> on a string would throw the JSON library's own
    // error instead of a LoadError.
    if (!found->is_number() || found->get<float>() < low || found->get<float>() > high)
        throw LoadError(file + ": " + key + ": expected a number from " + Text(low) + " to " + Text(high) +
                        ", got " + Shown(*found));
    return found->get<float>();
}

Wave ReadWave(const json& object, const std::string& file) {
    auto found = object.find("synth");
    if (found == object.end())
        throw LoadError(file + ": a clip needs \"synth\": sine, square, triangle, saw or noise");
    const std::pair<const char*, Wave> waves[] = {{"sine", Wave::Sine},
                                                  {"square", Wave::Square},
                                                  {"triangle", Wave::Triangle},
                                                  {"saw", Wave::Saw},
                                                  {"noise", Wave::Noise}};
    // A value that is not a string matches no name and ends in the error below.
    for (const auto& [name, wave] : waves)
        if (found->is_string() && found->get<std::string>() == name) return wave;
    throw LoadError(file + ": synth: " + Shown(*found) +
                    " is not a wave (sine, square, triangle, saw, noise)");
}

std::vector<Note> ReadNotes(const json& object, const std::string& file) {
    auto notes = object.find("notes");
    if (notes == object.end()) {
        if (!object.contains("seconds")) throw LoadError(file + ": a clip needs \"seconds\" (or \"notes\")");
        // The fallback 0 for seconds is never used, as the key was found above; frequency may be
        // left out.
        return {{Number(object, "frequency", 440, 1, 20000, file),
                 Number(object, "seconds", 0, 0.001f, LongestClip, file)}};
    }
    if (!notes->is_array() || notes->empty())
        throw LoadError(file + ": notes: expected [[frequency, seconds], ...]");
    std::vector<Note> tune;
    float total = 0;
    for (size_t i = 0; i < notes->size(); ++i) {
        const json& n = (*notes)[i];
        // Order matters: n[0] and n[1] are touched only once n is known to be an array of two, and
        // read as floats only once known to be numbers.
        if (!n.is_array() || n.size() != 2 || !n[0].is_number() || !n[1].is_number() ||
            n[0].get<float>() < 0 || n[1].get<float>() <= 0)
            throw LoadError(file + ": notes[" + std::to_string(i) +
                            "]: expected [frequency (0 = rest), seconds above 0], got " + Shown(n));
        tune.push_back({n[0].get<float>(), n[1].get<float>()});
        total += tune.back().seconds;
    }
    // The limit is on the sum: notes of 70 s and 60 s pass singly but are refused together.
    if (total > LongestClip)
        throw LoadError(file + ": notes: the tune is longer than " + Text(LongestClip) + " s");
    return tune;
}

Recipe ReadRecipe(const json& object, const std::string& file) {
    if (!object.is_object())
        throw LoadError(file + ": expected a clip object {\"synth\": ..., \"seconds\": ...}");
    // Refusing unknown keys keeps a misspelt optional one, such as "volum", from silently leaving
    // the default in place.
    for (const auto& [key, value] : object.items()) {
        static const char* known[] = {"synth",  "seconds", "frequency", "endFrequency", "volume",
                                      "attack", "release", "seed",      "notes"};
        bool listed = false;
        for (const char* k : known) listed = listed || key == k;
        if (!listed)
            throw LoadError(
                file + ": unknown key \"" + key +
                "\" (known: synth, seconds, frequency, endFrequency, volume, attack, release, seed, notes)");
    }
    Recipe r;
    r.wave = ReadWave(object, file);
    r.notes = ReadNotes(object, file);
    r.endFrequency = Number(object, "endFrequency", -1, 1, 20000, file);
    r.volume = Number(object, "volume", r.volume, 0, 1, file);
    r.attack = Number(object, "attack", r.attack, 0, 10, file);
    r.release = Number(object, "release", r.release, 0, 10, file);
    r.seed = uint64_t(Number(object, "seed", 1, 1, 1e9f, file));
    return r;
}

// Phase counts cycles, not radians, and only its fraction matters: 3.25 reads as 0.25, where sine
// and square give 1, triangle 0 and saw -0.5. Noise ignores phase and moves the caller's state on
// instead.
float Sample(Wave wave, float phase, uint64_t& noise) {
    float cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(TwoPi * cycle);
        case Wave::Square: return cycle < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle: return 4 * std::abs(cycle - 0.5f) - 1;
        case Wave::Saw: return 2 * cycle - 1;
        case Wave::Noise:
            // A xorshift step. A zero state would stay zero for good, so the caller must start
            // from a non-zero one.
            noise ^= noise << 13;
            noise ^= noise >> 7;
            noise ^= noise << 17;
            // The top 24 bits, 0 to 16777215, fit a float exactly; dividing by 8388608 and taking
            // 1 away spreads them from -1 to just under 1.
            return float(noise >> 40) / float(1 << 23) - 1;
    }
    return 0;
}

// Rises over `attack` and falls over `release`, so notes start and end without a click.
float Envelope(float t, float length, float attack, float release) {
    float gain = 1;
    if (attack > 0 && t < attack) gain = t / attack;
    // Where rise and fall overlap on a short note the smaller gain wins: with length 0.02, attack
    // 0.01 and release 0.02, t = 0.005 gives 0.5 rising and 0.75 falling, so 0.5.
    if (release > 0 && length - t < release) gain = std::min(gain, std::max(length - t, 0.0f) / release);
    return gain;
}

}  // namespace

std::shared_ptr<const AudioClip> SynthesiseClip(const json& json, const std::string& path,
                                                const std::string& file) {
    Recipe r = ReadRecipe(json, file);
    std::vector<float> samples;
    // The multiplication spreads neighbouring seeds over the 64 bits, and the final | 1 keeps the
    // state from being zero.
    uint64_t noise = r.seed * 0x9E3779B97F4A7C15ull | 1;
    for (const Note& note : r.notes) {
        size_t count = size_t(std::lround(note.seconds * AudioClip::SampleRate));
        float phase = 0;
        for (size_t i = 0; i < count; ++i) {
            float t = float(i) / AudioClip::SampleRate;
            // A rest still adds its zeros, so later notes keep their place in time.
            if (note.frequency <= 0) {
                samples.push_back(0);
                continue;
            }
            float progress = float(i) / float(count);
            // Each note sweeps from its own frequency: from 440 to 880, the frame halfway through
            // is at 660.
            float frequency = r.endFrequency > 0
                                  ? note.frequency + (r.endFrequency - note.frequency) * progress
                                  : note.frequency;
            // Adding up the phase step by step keeps the wave unbroken while a sweep changes the
            // frequency.
            phase += frequency / AudioClip::SampleRate;
            samples.push_back(r.volume * Envelope(t, note.seconds, r.attack, r.release) *
                              Sample(r.wave, phase, noise));
        }
    }
    return std::make_shared<const AudioClip>(path, std::move(samples));
}

}  // namespace detail
