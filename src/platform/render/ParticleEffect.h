#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/detail/RegisteredList.h"

namespace detail {
struct ParticlePreset;
}

// A particle effect by preset: "coinBurst", "hitSpark", "deathPuff", "explosion",
// "impact", "confetti", "sparkle", "smoke". Particles are simulated here (in world
// space, on game time unless useUnscaledTime) so that headless runs behave like drawn
// ones; the back end only draws them.
//
// A cycle lasts `duration` seconds: the preset's burst at its start, its rate during it.
// Without `loop` emission ends after one cycle and the effect stops playing once its
// last particle dies; with `loop` it goes on until Stop. `playOnAwake` plays it each time
// it is enabled; disabling it clears it.
class ParticleEffect : public Behaviour, public detail::ListSlot {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 0;
    };

    std::string preset = "hitSpark";
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    Color color = Color::White;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    int maxParticles = 500;

    // From the start, unless already playing.
    void Play();
    // Stops emitting; the live particles play out (or vanish at once with `clear`).
    void Stop(bool clear = false);
    void Pause() { _paused = true; }
    void Clear() { _particles.clear(); }

    // Emitting, or waiting for its last particles to die after its one cycle.
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsEmitting() const { return _playing && !_paused && (loop || _time < duration); }
    bool IsPaused() const { return _paused; }
    // Emitting or with particles left.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    // Seconds into the current cycle.
    float Time() const { return _time; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    // Moves the effect on by `seconds` (Update does this with the frame's time).
    void Simulate(float seconds);

    void Describe(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const detail::ParticlePreset* Preset();
    void Emit(int count);
    float Random01();

    std::vector<Particle> _particles;
    const detail::ParticlePreset* _preset = nullptr;
    std::string _presetName;  // what _preset was looked up for
    float _time = 0;
    float _emitDebt = 0;  // fractional particles owed by the rate
    uint64_t _seed = 0;
    bool _playing = false;
    bool _paused = false;
    bool _warned = false;
};
